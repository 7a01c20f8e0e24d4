#pragma once

#include "devhost/core/geometry.h"
#include "devhost/pdf/native.h"

#include <QString>

#include <vector>

/// An annotation in the PDF, known in the host as devhost::pdf::Annotation. It only refers to its dictionary, which
/// stays valid while the document is open, on a page or off it. What cannot be read is empty.
struct _t_ZPD_Annot {
    devhost::pdf::Object* dictionary = nullptr;

    /// Whether it is a remark that somebody made, as a link, a form field or a popup is not.
    bool isComment() const;
    devhost::Rect rect() const;

    /// An entry that holds text or a date, such as "Contents" or "M".
    QString text(const char* key) const;
    void setText(const char* key, const QString& text);
    void setFlags(quint32 flags);

    /// The dictionary of its popup, or null.
    devhost::pdf::Object* popup() const;
    /// Gives it a closed popup for that page, but does not put that on the page.
    void createPopup(devhost::pdf::Page& page);

    /// Gives a note the look of a speech bubble in its colour and opacity, in every viewer. Other kinds keep theirs.
    void updateAppearance();
};

namespace devhost::pdf {

using Annotation = _t_ZPD_Annot;

/// The dictionary of a new annotation for the page, which is not on it yet. Null on failure.
Object* createAnnotation(Page& page, const char* subtype, Rect rect);

/// The dictionaries of the page's annotations, in order.
std::vector<Object*> annotationsOf(const Page& page);
/// The handle under which annotationsOf() finds \p dictionary, or null when the page does not list it. A reference
/// stands for the dictionary that it refers to. Neither this nor the two below read all of a long list at each call.
Object* findAnnotation(Page& page, Object* dictionary);
/// Puts \p dictionary on the page before the annotation at \p index, or last when there is none there, and answers the
/// handle under which annotationsOf() finds it; null on failure. One that is on the page already stays where it is.
/// A dictionary of its own, such as a new one, becomes an object of the document, and its handle that object's; one
/// of another document is refused.
Object* insertAnnotation(Page& page, Object* dictionary, int index);
/// Takes every mention of \p dictionary off the page.
bool removeAnnotation(Page& page, Object* dictionary);

} // namespace devhost::pdf
