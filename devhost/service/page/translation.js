// Drives a translation. In place of translating, it marks each text with the target language.

import {activeDocument, call, onPush} from './bridge.js';
import {byId, counted} from './dom.js';

/** How long a page seems to take, so that there is time to see the progress and to cancel. */
const PAGE_MILLISECONDS = 150;

const REFUSALS = {
    1001: 'There was no text to translate.',
    1002: 'The document has to be saved first.',
    1100: 'No working copy could be made.',
};

let job;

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
    const {done = 0, total = 0, errors = 0, paused = false, pending = false, failure} = job;
    const finished = Boolean(failure) || done >= total;
    const state = finished ? 'Finished' : paused ? 'Stopped' : 'Translating';
    const failed = errors > 0 ? `, ${errors} failed` : '';

    byId('job').hidden = false;
    byId('job-status').textContent = failure ?? `${state}: ${done} of ${counted(total, 'page')}${failed}.`;
    byId('progress').value = total > 0 ? done / total : 0;
    byId('cancel').disabled = finished || paused;
    byId('continue').disabled = finished || !paused || pending;
    byId('view').disabled = done === 0 || pending || !(finished || paused);
}

function update(changes) {
    Object.assign(job, changes);
    showJob();
}

const callForJob = name => call(name, {translate_id: job.id});

function start() {
    const source = activeDocument();
    job = {id: `job-${Date.now()}`, documentId: source?.id};
    if (!source)
        return update({failure: 'No document is open.'});

    const pageRange = byId('pages').value.trim() || `1-${source.pageCount}`;
    update({total: countPages(pageRange, source.pageCount)});
    const code = call('translateDoc', {
        translate_id: job.id,
        lang: byId('language').value,
        pageRange,
        viewTranslationOnly: byId('translation-only').checked,
    })?.data?.code;
    if (code !== 0)
        update({failure: REFUSALS[code] ?? 'The plug-in did not start the translation.'});
}

function answerBatch({translate_id, extra, lang, texts}) {
    const response = texts.map(text => `[${lang}] ${text}`);
    if (job?.id === translate_id)
        update({pending: false});
    call('translateBatchCallback', {translate_id, extra, code: 0, message: 'success', response});
}

export function startTranslation() {
    onPush('translateBatch', batch => {
        if (job?.id === batch.translate_id)
            update({pending: true});
        setTimeout(answerBatch, PAGE_MILLISECONDS, batch);
    });
    onPush('translateProgress', ({translate_id, doneCount, errorCount}) => {
        if (job?.id !== translate_id)
            return;
        update({done: doneCount, errors: errorCount});
        // A job that was once cancelled gets only one page further for each "continueTranslate".
        if (job.cancelled && !job.paused)
            callForJob('continueTranslate');
    });
    onPush('closeDoc', id => {
        if (id && job?.documentId === id)
            update({done: 0, failure: 'The document was closed.'});
    });

    byId('translate').onclick = start;
    byId('view').onclick = () => callForJob('viewTranslation');
    byId('cancel').onclick = () => {
        update({cancelled: true, paused: true});
        callForJob('cancelTranslate');
    };
    byId('continue').onclick = () => {
        update({paused: false});
        callForJob('continueTranslate');
    };
}

/** The id of the translation that was last started here, for the examples. */
export const latestJobId = () => job?.id ?? 'example';
