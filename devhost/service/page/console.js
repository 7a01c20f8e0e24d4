// Calls any bridge function by hand, and shows every push.

import {activeDocument, onDocumentChange} from './active_document.js';
import {call, callAsync, callWithText, onEveryPush} from './bridge.js';
import {CLOSED, readContent} from './document_reads.js';
import {byId, element, offerExamples, shortened} from './dom.js';
import {latestJobId} from './translation.js';

const SHOWN_CHARACTERS = 20000;
const SHOWN_PUSHES = 200;

const none = () => ({});
const documentId = () => activeDocument()?.id ?? '';
const job = () => ({translate_id: latestJobId()});
const rotate = {function: 'rotate-pages', args: {PageRange: '1', Direction: 'clockwise'}};

/** Each bridge function, with what makes example parameters for it. */
const FUNCTIONS = {
    getMetaData: none,
    getDocInfo: () => ({textLimit: 2000}),
    getDocText: () => ({startPage: 0, endPage: 1}),
    getDocContent: () => ({id: documentId(), pageRange: '1-2'}),
    getDocInfoFromChatWithDoc: none,
    getDocumentChunkBase64: () => ({id: documentId(), offset: 0, size: 256}),
    getDocumentBufferBase64: documentId,
    getAttachmentsInfo: none,
    getAttachmentsDocInfoFromChatWithDoc: () => (call('getAttachmentsInfo')?.data ?? []).map(({id}) => id),
    openDocFromChatWithDoc: none,
    clickDocumentQAReference:
        () => ({type: 1, source: [{pageIndex: 0, rects: [{left: 0, top: 792, right: 612, bottom: 600}]}]}),
    addToNote: () => ({contents: 'A note from the stand-in page.', from: 'summaryDoc'}),
    isDocNeedOcr: none,
    triggerOcr: none,
    openPlugin: none,
    getCmdConfig: none,
    getCmdCheckTip: () => rotate,
    executeCmd: () => ({list: [rotate]}),
    needFile: () => ({isFolder: false, list: [{function: 'insert-page-from-file', args: {PageIndex: 1}}]}),
    translateDoc: () => ({translate_id: 'example', lang: 'fr', pageRange: '1-2', viewTranslationOnly: false}),
    translateBatchCallback: () => ({...job(), extra: 0, code: 0, message: 'success', response: []}),
    cancelTranslate: job,
    continueTranslate: job,
    viewTranslation: job,
    getUser: none,
    toLogin: none,
    userPlanUpgrade: none,
    onReady: none,
    onPasteExceedLimitConfirm: none,
    changeWindow: () => ({width: 400, height: 600}),
    popupTipOnOk: none,
};

/** The value as indented JSON, with the user's token kept off the screen. */
function pretty(value) {
    const hideToken = (key, member) => key === 'token' && member ? '(hidden)' : member;
    return shortened(JSON.stringify(value, hideToken, 2), SHOWN_CHARACTERS);
}

let shownExample;

/** Fills in the parameters of the chosen function's example, which may name the active document. */
function showExample() {
    shownExample = JSON.stringify(FUNCTIONS[byId('function').value](), null, 2);
    byId('parameters').value = shownExample;
}

function showReply(text) {
    byId('reply').hidden = false;
    byId('reply').textContent = text || '(an empty reply)';
}

function callNow() {
    const reply = callWithText(byId('function').value, byId('parameters').value);
    try {
        showReply(pretty(JSON.parse(reply)));
    } catch {
        showReply(reply);
    }
}

/** A read of a document's content waits for the chat's read of the same document, which would go unanswered. */
async function callWithCallback() {
    const name = byId('function').value;
    const parameters = byId('parameters').value;
    showReply('Waiting for the callback…');
    const reply = await (name === 'getDocContent' ? readContent(parameters, activeDocument()?.id)
                                                  : callAsync(name, parameters));
    if (reply === CLOSED)
        showReply('The document was closed before it was read.');
    else
        showReply(reply === undefined ? '' : pretty(reply));
}

function showPush(message) {
    const list = byId('pushes');
    list.prepend(element('details', {},
        element('summary', {}, message.name, element('small', {}, new Date().toLocaleTimeString('en-GB'))),
        element('pre', {}, pretty(message))));
    list.children[SHOWN_PUSHES]?.remove();
}

export function startConsole() {
    onEveryPush(showPush);
    offerExamples(byId('function'), FUNCTIONS, () => {
        showExample();
        byId('reply').hidden = true;
    });
    // Parameters that the user changed stay as they are.
    onDocumentChange(() => byId('parameters').value === shownExample && showExample());
    byId('call').onclick = callNow;
    byId('call-async').onclick = callWithCallback;
}
