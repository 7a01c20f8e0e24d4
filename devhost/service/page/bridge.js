// The page's side of the bridge: calls to the plug-in, and pushes from it.

const MODULE = 'assistant';

/** Calls with a text, and answers the reply's text. */
export const callWithText = (name, text) => window.external.DispatchFun(MODULE, name, text);

/** Calls with a value, and answers the reply's value: undefined for an empty or a refused one. */
export function call(name, parameters = {}) {
    const reply = callWithText(name, JSON.stringify(parameters));
    try {
        return JSON.parse(reply);
    } catch {
        return undefined;
    }
}

window.bridgeCallbacks = {};
let callbackCount = 0;

/** Calls with a text and a callback. Resolves to what the callback is given. */
export function callAsync(name, text) {
    return new Promise(resolve => {
        const key = `reply${++callbackCount}`;
        window.bridgeCallbacks[key] = reply => {
            delete window.bridgeCallbacks[key];
            resolve(reply);
        };
        window.external.DispatchFunAsync(MODULE, name, text, `window.bridgeCallbacks.${key}`);
    });
}

const listeners = [];
window.__dispatchFun = message => listeners.forEach(listener => listener(message));

export const onEveryPush = listener => listeners.push(listener);
export const onPush = (name, listener) => onEveryPush(message => message.name === name && listener(message.data));
