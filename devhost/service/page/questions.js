// Answers questions about the active document, or a PDF file attached to it, from its content as chat with a document
// reads it. Without any AI, an answer is the passages that hold the question's words, each of which selects its text
// in the document when clicked.

import {activeDocument, documentKey, onDocumentChange} from './active_document.js';
import {call} from './bridge.js';
import {addCard} from './cards.js';
import {CLOSED, readContent} from './document_reads.js';
import {button, byId, counted, element, shortened} from './dom.js';

const SHOWN_PASSAGES = 3;
const PASSAGE_LENGTH = 200;
/** Words of a question that would find every passage. */
const COMMON_WORDS = new Set(['about', 'and', 'are', 'does', 'for', 'from', 'has', 'have', 'how', 'into', 'its',
    'say', 'says', 'that', 'the', 'this', 'what', 'when', 'where', 'which', 'who', 'why', 'with']);

const wordsOf = text => text.toLocaleLowerCase().match(/[\p{L}\p{N}]+/gu) ?? [];

/** The content's texts with their pages and boxes: paragraphs, headings, list items and cells, at any depth. */
function passagesOf(content) {
    const passages = [];
    const collect = (value, pageIndex, rect) => {
        if (Array.isArray(value))
            return value.forEach(item => collect(item, pageIndex, rect));
        if (!value || typeof value !== 'object')
            return;
        const box = Array.isArray(value.rect) ? value.rect : rect;
        if (typeof value.content === 'string' && value.content.trim())
            passages.push({pageIndex, rect: box, text: value.content});
        for (const [key, member] of Object.entries(value)) {
            if (key !== 'content' && key !== 'rect')
                collect(member, pageIndex, box);
        }
    };
    for (const page of Array.isArray(content?.pages) ? content.pages : []) {
        if (Number.isInteger(page?.pageIndex))
            collect(page.elements, page.pageIndex);
    }
    return passages;
}

/** The passages that hold most of the question's words, best first, and those of the document's order among equals. */
function bestPassages(passages, question) {
    const asked = [...new Set(wordsOf(question))].filter(word => word.length > 2 && !COMMON_WORDS.has(word));
    const scored = passages.map((passage, order) => {
        const words = wordsOf(passage.text);
        const found = asked.filter(word => words.some(own => own.startsWith(word)));
        return {...passage, order, score: found.length};
    });
    return scored.filter(passage => passage.score > 0)
        .sort((a, b) => b.score - a.score || a.order - b.order)
        .slice(0, SHOWN_PASSAGES);
}

/** Resolves to the content document, to undefined when there is none, and to CLOSED when the document closed first. */
async function read(source) {
    const reply = await readContent(JSON.stringify({id: source.id}), source.documentId);
    return reply === CLOSED ? CLOSED : reply?.data || undefined;
}

function reference({pageIndex, rect, text}, source, status) {
    return button(`Page ${pageIndex + 1}: ${shortened(text, PASSAGE_LENGTH)}`, () => {
        if (documentKey(activeDocument()) !== source.documentKey) {
            status.textContent = `Its text can be shown in ${source.documentName} alone.`;
            return;
        }
        // The pages of an attachment are not the document's: the attachments' panel shows where it is.
        const attached = source.id !== source.documentId;
        call('clickDocumentQAReference', attached ? {type: 2} : {type: 1, source: [{pageIndex, rects: [rect]}]});
    }, 'reference');
}

function answer(card, content, question, source) {
    const text = card.querySelector('p');
    if (content === CLOSED)
        return text.textContent = `${source.fileName} was closed before it could be read.`;
    if (!content)
        return text.textContent = `${source.fileName} could not be read.`;

    const passages = passagesOf(content);
    const best = bestPassages(passages, question);
    const within = `the ${counted(passages.length, 'passage')} of ${source.fileName}`;
    text.textContent = 'An AI would answer here. This page can only look for your words: '
        + (best.length > 0 ? `these are the best of ${within}.` : `none of ${within} holds them.`);
    const status = card.querySelector('small');
    text.after(...best.map(passage => reference(passage, source, status)));
}

/** The active document and the PDF files attached to it that have text. */
function sourcesOf(document) {
    if (!document)
        return [];
    const {id, fileName} = document;
    const own = {id, fileName, documentId: id, documentKey: documentKey(document), documentName: fileName};
    const attached = call('getAttachmentsInfo')?.data ?? [];
    return [own, ...attached.map(attachment => ({...own, id: attachment.id, fileName: attachment.fileName}))];
}

let sources = [];

function offerSources(document) {
    if (documentKey(document) === sources[0]?.documentKey)
        return;
    sources = sourcesOf(document);
    byId('source').replaceChildren(...sources.map((source, index) =>
        element('option', {value: index}, index === 0 ? source.fileName : `${sources[0].fileName} › ${source.fileName}`)));
    byId('about').hidden = sources.length < 2;
}

async function ask() {
    const question = byId('question').value.trim();
    if (!question)
        return byId('question').focus();
    byId('question').value = '';

    const source = sources[Number(byId('source').value)];
    if (!source)
        return addCard(question, '', 'No document is open.', {from: 'chat'});
    const card = addCard(question, '', `Reading ${source.fileName}…`, {from: 'chat'});
    answer(card, await read(source), question, source);
}

export function startQuestions(type) {
    // The support center is never called back.
    if (type === 'chatbot') {
        byId('ask').hidden = true;
        return;
    }
    offerSources(activeDocument());
    onDocumentChange(offerSources);
    byId('ask').onsubmit = event => {
        event.preventDefault();
        ask();
    };
}
