// Answers the user's AI requests with what can be said without any AI.

import {call, onPush} from './bridge.js';
import {addCard} from './cards.js';
import {byId, counted} from './dom.js';

const ACTIONS = {
    summarize_text: 'Summarize',
    enhance: 'Enhance writing',
    translate: 'Translate',
    spelling: 'Fix spelling and grammar',
    explain: 'Explain',
};

const wordsIn = text => counted(text.match(/\S+/g)?.length ?? 0, 'word');

function readDocument() {
    const facts = call('getMetaData')?.data;
    if (!facts)
        return {summary: 'No document is open.'};
    const text = call('getDocText')?.data?.content;
    const words = text === undefined ? 'text that could not be read' : wordsIn(text);
    return {text, summary: `${facts.fileName} has ${counted(facts.pageCount, 'page')} and ${words}.`};
}

let lastRequest;

function answerSelection(title, request) {
    // A request that arrives before "onReady" is pushed once more after it.
    if (JSON.stringify(request) === lastRequest)
        return;
    lastRequest = JSON.stringify(request);

    const {type = 'selection', contents, originData} = request;
    const answer = `An AI would answer here. This page can only count: you selected ${wordsIn(contents)}. `;
    addCard(title, contents, answer + readDocument().summary, {from: type, originData});
}

export function startChat() {
    onPush('callAI', request => answerSelection(ACTIONS[request.type] ?? request.type, request));
    onPush('wakeAI', request => answerSelection('Your selection', request));
    byId('describe').onclick = () => {
        const {text = '', summary} = readDocument();
        addCard('This document', text, summary, {from: 'summaryDoc'});
    };
}
