// Lists the smart commands and runs them as an assistant would: it confirms first, and asks for a missing file.

import {call} from './bridge.js';
import {button, byId, element, offerExamples, row} from './dom.js';

/** Each command's keyword, with example arguments. */
const COMMANDS = {
    'go-to': {PageIndex: 2},
    'layout': {Option: 'facing-continuous-page-view-mode'},
    'full-screen-mode': {},
    'auto-scroll-page': {},
    'active-marquee': {},
    'active-loupe': {},
    'toggle-attachment': {Toggle: true},
    'toggle-bookmarks': {Toggle: true},
    'toggle-layers': {Toggle: true},
    'toggle-articles': {Toggle: true},
    'toggle-comment-visible': {Visible: false},
    'import-comment-from-pdf': {},
    'read-current-page-only': {},
    'read-from-current-page-to-end': {},
    'stop-reading': {},
    'active-fill-sign': {},
    'append-form-data': {},
    'combine-form-data': {},
    'reset-form': {},
    'open-form-preference': {},
    'open-form-order': {Toggle: true},
    'add-form-tooltip': {},
    'edit-static-xfa': {},
    'edit-object': {Type: 'image'},
    'edit-text': {},
    'quick-ocr': {},
    'add-certificate': {},
    'remove-security': {},
    'create-blank-pdf': {},
    'print': {},
    'show-properties': {},
    'rotate-pages': {PageRange: '1', Direction: 'clockwise'},
    'delete-page': {PageIndexes: '2'},
    'extract-page': {PageIndexes: '1', Option: 'modeOne'},
    'replace-page': {From: 1, To: 1, DestPageIndexes: '1'},
    'insert-page-with-blank': {PageIndex: 1, Option: 'after'},
    'insert-page-from-file': {PageIndex: 1, Option: 'after'},
};

const Reason = {DONE: 0, UNAVAILABLE: 4, NEEDS_FILE: 5, NEEDS_FOLDER: 6};

function show(text, ...buttons) {
    const outcome = byId('outcome');
    outcome.hidden = false;
    outcome.textContent = '';
    // Tips come with a backslash before each quote.
    outcome.append(element('p', {}, text.replace(/\\"/g, '"')));
    if (buttons.length > 0)
        outcome.append(row(...buttons));
}

function ask(question, label, proceed) {
    show(question, button(label, proceed, 'primary'), button('Cancel', () => show('Cancelled.')));
}

function showReply(request, reply) {
    if (reply?.data === true)
        return show('Nothing was chosen.');
    if (!reply?.data)
        return show('The plug-in did not answer.');

    const {reason, tip} = reply.data;
    const choose = isFolder => () => showReply(request, call('needFile', {...request, isFolder}));
    switch (reason) {
    case Reason.DONE:
        return show(tip || 'Done.');
    case Reason.UNAVAILABLE:
        return show('The editor cannot do this now.');
    case Reason.NEEDS_FILE:
        return ask('This command needs a file.', 'Choose…', choose(false));
    case Reason.NEEDS_FOLDER:
        return ask('This command needs a folder.', 'Choose…', choose(true));
    default:
        return show(tip || `Not done (reason ${reason}).`);
    }
}

function run() {
    const command = {function: byId('command').value};
    try {
        command.args = JSON.parse(byId('arguments').value);
    } catch (error) {
        return show(`The arguments are not JSON: ${error.message}`);
    }

    const request = {list: [command]};
    const execute = () => showReply(request, call('executeCmd', request));
    const tip = call('getCmdCheckTip', command)?.data?.tip;
    return tip ? ask(tip, 'Go ahead', execute) : execute();
}

export function startCommands() {
    offerExamples(byId('command'), COMMANDS, args => {
        byId('arguments').value = JSON.stringify(args, null, 2);
        byId('outcome').hidden = true;
    });
    byId('run').onclick = run;
}
