// The cards of the Chat tab: what was asked, and what the page answers.

import {call} from './bridge.js';
import {button, byId, element, row, shortened, showTab} from './dom.js';

const QUOTE_LENGTH = 240;

/**
 * Adds a card with a title, the quoted text that it is about, and an answer that can become a note. Answers the card,
 * whose answer is its `p`: one that comes later goes there, and the note takes what it says when it is added.
 */
export function addCard(title, quote, answer, origin) {
    const status = element('small');
    const text = element('p', {}, answer);
    const addNote = button('Add as note', () => {
        const added = call('addToNote', {contents: text.textContent, ...origin})?.ret === 0;
        status.textContent = added ? 'Added.' : 'It could not be added.';
    });
    const card = element('article', {className: 'card answer'},
        element('h2', {}, title),
        element('blockquote', {hidden: !quote}, shortened(quote, QUOTE_LENGTH)),
        text,
        row(addNote, status));

    showTab('chat');
    byId('chat').append(card);
    card.scrollIntoView({block: 'nearest'});
    return card;
}
