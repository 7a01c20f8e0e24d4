// Reads a document's content through chat with a document, one read at a time for each document. The plug-in answers
// only the first of two reads of one document that overlap, and ends the other without a word, so a read waits for
// the one before it; one with the same parameters shares its answer.

import {onDocumentClose} from './active_document.js';
import {callAsync} from './bridge.js';

/** What a read resolves to when its document closed before it was answered. */
export const CLOSED = Symbol('closed');

/** The reads not yet answered, oldest first, by the id that they read. Only the oldest has been asked for. */
const queues = new Map();

function idIn(parameters) {
    try {
        const id = JSON.parse(parameters)?.id;
        return typeof id === 'string' ? id : parameters;
    } catch {
        return parameters;
    }
}

function settle(id, read) {
    const queue = queues.get(id);
    queue.splice(queue.indexOf(read), 1);
    if (queue.length === 0)
        queues.delete(id);
}

/**
 * Asks for "getDocContent" with `parameters`, a JSON text, and resolves to the reply; to CLOSED when the document read,
 * or the one of `documentId` that holds the attachment read, closed first.
 */
export function readContent(parameters, documentId) {
    const id = idIn(parameters);
    const queue = queues.get(id) ?? [];
    const same = queue.find(read => read.parameters === parameters);
    if (same)
        return same.reply;

    const before = queue[queue.length - 1]?.reply;
    const read = {parameters, ends: [id, documentId]};
    read.reply = new Promise(resolve => {
        // The plug-in never calls back for a document that closes first.
        read.stop = () => resolve(CLOSED);
        Promise.resolve(before).then(() => {
            if (queues.get(id)?.includes(read))
                callAsync('getDocContent', parameters).then(resolve);
        });
    }).finally(() => settle(id, read));
    queue.push(read);
    queues.set(id, queue);
    return read.reply;
}

onDocumentClose(closed => queues.forEach(queue => queue.forEach(read => read.ends.includes(closed) && read.stop())));
