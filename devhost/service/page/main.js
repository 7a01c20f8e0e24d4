// Shows what the "type" in the page's address asks for: a floating tip, or the pane.

import {activeDocument, followActiveDocument, onDocumentChange} from './active_document.js';
import {call, onPush} from './bridge.js';
import {startChat} from './chat.js';
import {startCommands} from './commands.js';
import {startConsole} from './console.js';
import {byId, counted, showTab} from './dom.js';
import {startQuestions} from './questions.js';
import {startTranslation} from './translation.js';

const TIPS = {
    first: {title: 'Meet the assistant', text: 'It works beside your document, in a pane of its own.', features: true},
    commonOpenTip: {title: 'Ask about this document', text: 'Open the assistant to work with the file that you just opened.'},
    selectionTip: {title: 'Work with selected text', text: 'The assistant can summarize, rewrite or explain what you select.'},
};

function startTip({title, text, features = false}) {
    byId('tip').hidden = false;
    byId('tip-title').textContent = title;
    byId('tip-text').textContent = text;
    byId('tip-features').hidden = !features;
    byId('tip-ok').onclick = () => call('popupTipOnOk');
}

function showDocument(facts) {
    byId('document').textContent = facts ? `${facts.fileName} · ${counted(facts.pageCount, 'page')}` : 'No document';
}

function followEditor() {
    showDocument(activeDocument());
    onDocumentChange(showDocument);

    const signIn = byId('sign-in');
    signIn.hidden = call('getUser')?.ret === 0;
    signIn.onclick = () => call('toLogin');
    onPush('updateUser', ({eventType}) => signIn.hidden = eventType === 'login');
}

function startPane(type) {
    byId('pane').hidden = false;
    if (type === 'chatbot') {
        byId('title').textContent = 'Stand-in support';
        byId('welcome').textContent = 'The support center’s chatbot would be here.';
    }
    for (const tab of document.querySelectorAll('[data-tab]'))
        tab.onclick = () => showTab(tab.dataset.tab);
    showTab('chat');

    followActiveDocument();
    startConsole();
    startChat();
    startQuestions(type);
    startTranslation();
    startCommands();
    followEditor();
}

const query = new URLSearchParams(location.search);
const setDark = dark => document.documentElement.classList.toggle('dark', dark);
setDark(query.get('isBlack') === '1');
onPush('setMode', ({isBlack}) => setDark(isBlack));

const type = query.get('type');
if (Object.keys(TIPS).includes(type))
    startTip(TIPS[type]);
else
    startPane(type);
call('onReady');
