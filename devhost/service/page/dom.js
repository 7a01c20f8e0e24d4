// Small helpers for building the page. Texts come from documents, so they never go in as markup.

export const byId = id => document.getElementById(id);

export function element(tag, properties = {}, ...children) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
}

export const button = (label, onclick, className = '') => element('button', {onclick, className}, label);
export const row = (...children) => element('div', {className: 'row'}, ...children);
export const counted = (count, noun) => `${count.toLocaleString('en')} ${noun}${count === 1 ? '' : 's'}`;
export const shortened = (text, length) => text.length > length ? `${text.slice(0, length)}…` : text;

export function showTab(name) {
    for (const tab of document.querySelectorAll('[data-tab]')) {
        tab.setAttribute('aria-selected', tab.dataset.tab === name);
        byId(tab.dataset.tab).hidden = tab.dataset.tab !== name;
    }
}

/** Lists the keys of `examples` in `select`, and hands the chosen one's value to `show`. */
export function offerExamples(select, examples, show) {
    select.append(...Object.keys(examples).map(name => element('option', {}, name)));
    select.onchange = () => show(examples[select.value]);
    select.onchange();
}
