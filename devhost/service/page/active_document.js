// Follows the editor's active document. The pushes tell of another document becoming active; pages that are added or
// deleted are told by nothing, so the page count is asked for again while the page is in sight. The plug-in sends no id
// for a document without a file, and so no facts of it when it becomes active: without facts, the page asks. Nor does
// it name one that closes.

import {call, onPush} from './bridge.js';

/** How often the page count is asked for again. */
const RECHECK_MILLISECONDS = 1000;

let facts;
const listeners = [];

/** A document without a file has an empty id. */
const factsOf = data => data ? {id: data.id ?? '', fileName: data.fileName, pageCount: data.pageCount} : undefined;
const sameFacts = (a, b) => a?.id === b?.id && a?.fileName === b?.fileName && a?.pageCount === b?.pageCount;

function become(data) {
    const next = factsOf(data);
    if (sameFacts(next, facts))
        return;
    facts = next;
    listeners.forEach(listener => listener(facts));
}

const askForDocument = () => become(call('getDocInfo')?.data);

/** Asks for the active document now. Only another file needs the id, which "getDocInfo" gives at the cost of a digest. */
export function recheckDocument() {
    const shown = call('getMetaData')?.data;
    if (!shown)
        become(undefined);
    else if (shown.fileName === facts?.fileName)
        become({...facts, pageCount: shown.pageCount});
    else
        askForDocument();
    return facts;
}

/**
 * What tells one document from another: its id, or for one without a file, whose id is empty, its name. Two documents
 * without a file that have one name are one to the page, which learns nothing else of them.
 */
export const documentKey = facts => facts && (facts.id || `\0${facts.fileName}`);

/** Whether a document without a file is open: for the empty id the plug-in gives empty bytes if one is, else null. */
export const isAnyOpenWithoutFile = () => typeof call('getDocumentChunkBase64', {id: '', size: 1})?.data === 'string';

/** The active document's id, file name and page count, as last learnt; undefined without one. */
export const activeDocument = () => facts;

/** Calls `listener` with the new facts whenever the document, or its page count, changes. */
export const onDocumentChange = listener => listeners.push(listener);

/** Calls `listener` with the id of each document that closes; the empty id of one without a file, too. */
export const onDocumentClose = listener => onPush('closeDoc', id => listener(id ?? ''));

export function followActiveDocument() {
    askForDocument();
    onPush('changeDoc', data => data ? become(data) : askForDocument());
    // The document that is closing may still be the active one, so ask a moment later.
    onDocumentClose(() => setTimeout(recheckDocument));
    setInterval(() => document.visibilityState === 'visible' && recheckDocument(), RECHECK_MILLISECONDS);
}
