// Drives a translation. In place of translating, it marks each text with the target language.

import {
    activeDocument,
    documentKey,
    isAnyOpenWithoutFile,
    onDocumentChange,
    onDocumentClose,
    recheckDocument,
} from './active_document.js';
import {call, onPush} from './bridge.js';
import {byId, counted} from './dom.js';

/** How long a page seems to take, so that there is time to see the progress and to cancel. */
const PAGE_MILLISECONDS = 150;

const REFUSALS = {
    1001: 'There was no text to translate.',
    1002: 'The document has to be saved first.',
    1100: 'No working copy could be made.',
};

/** Each document's latest job, by document key. A job of another document goes on, out of sight. */
const jobs = new Map();
let jobCount = 0;

const jobOf = translateId => [...jobs.values()].find(job => job.id === translateId);
const shownJob = () => jobs.get(documentKey(activeDocument()));

/** How many pages a range such as "1-3,5" names in a document of `pageCount` pages. */
function countPages(range, pageCount) {
    const pages = new Set();
    for (const item of range.split(',')) {
        const [first, last = first] = item.split('-').map(number => parseInt(number, 10));
        for (let page = Math.max(first, 1); page <= Math.min(last, pageCount); ++page)
            pages.add(page);
    }
    return pages.size;
}

function showJob() {
    const job = shownJob();
    byId('job').hidden = !job;
    if (!job)
        return;

    const {done = 0, total = 0, errors = 0, paused = false, pending = false, failure} = job;
    const finished = Boolean(failure) || done >= total;
    const state = finished ? 'Finished' : paused ? 'Stopped' : 'Translating';
    const failed = errors > 0 ? `, ${errors} failed` : '';

    byId('job-status').textContent = failure ?? `${state}: ${done} of ${counted(total, 'page')}${failed}.`;
    byId('progress').value = total > 0 ? done / total : 0;
    byId('cancel').disabled = finished || paused;
    byId('continue').disabled = finished || !paused || pending;
    byId('view').disabled = done === 0 || pending || !(finished || paused);
}

function update(job, changes) {
    Object.assign(job, changes);
    showJob();
}

const callForJob = (name, job) => call(name, {translate_id: job.id});

function start() {
    // The page count may have changed since it was last asked for.
    const source = recheckDocument();
    if (!source)
        return;

    // Two jobs may start within a millisecond.
    const job = {id: `job-${Date.now()}-${++jobCount}`, withoutFile: !source.id};
    jobs.set(documentKey(source), job);
    const pageRange = byId('pages').value.trim() || `1-${source.pageCount}`;
    update(job, {total: countPages(pageRange, source.pageCount)});
    const code = call('translateDoc', {
        translate_id: job.id,
        lang: byId('language').value,
        pageRange,
        viewTranslationOnly: byId('translation-only').checked,
    })?.data?.code;
    if (code !== 0)
        update(job, {failure: REFUSALS[code] ?? 'The plug-in did not start the translation.'});
}

function answerBatch({translate_id, extra, lang, texts}) {
    const response = texts.map(text => `[${lang}] ${text}`);
    const job = jobOf(translate_id);
    if (job)
        update(job, {pending: false});
    call('translateBatchCallback', {translate_id, extra, code: 0, message: 'success', response});
}

/** Runs `action` on the shown job; the buttons are only there while there is one. */
const withShownJob = action => () => {
    const job = shownJob();
    if (job)
        action(job);
};

export function startTranslation() {
    onPush('translateBatch', batch => {
        const job = jobOf(batch.translate_id);
        if (job)
            update(job, {pending: true});
        setTimeout(answerBatch, PAGE_MILLISECONDS, batch);
    });
    onPush('translateProgress', ({translate_id, doneCount, errorCount}) => {
        const job = jobOf(translate_id);
        if (!job)
            return;
        update(job, {done: doneCount, errors: errorCount});
        // A job that was once cancelled gets only one page further for each "continueTranslate".
        if (job.cancelled && !job.paused)
            callForJob('continueTranslate', job);
    });
    // A closed document's translation goes with it. Which document without a file closed is not told, so their jobs
    // stay until none of them is left.
    onDocumentClose(id => {
        if (!id && isAnyOpenWithoutFile())
            return;
        const closed = [...jobs].filter(([key, job]) => (id ? key === id : job.withoutFile));
        closed.forEach(([key]) => jobs.delete(key));
        if (closed.length > 0)
            showJob();
    });
    onDocumentChange(facts => {
        byId('translate').disabled = !facts;
        showJob();
    });
    byId('translate').disabled = !activeDocument();

    byId('translate').onclick = start;
    byId('view').onclick = withShownJob(job => callForJob('viewTranslation', job));
    byId('cancel').onclick = withShownJob(job => {
        update(job, {cancelled: true, paused: true});
        callForJob('cancelTranslate', job);
    });
    byId('continue').onclick = withShownJob(job => {
        update(job, {paused: false});
        callForJob('continueTranslate', job);
    });
}

/** The id of the active document's latest translation, for the examples. */
export const latestJobId = () => shownJob()?.id ?? 'example';
