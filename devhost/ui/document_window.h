#pragma once

#include "devhost/editor/document.h"

#include <QWidget>

namespace devhost {

class NavPanels;
class PageCanvas;

/// What a document's tab holds: its navigation panels and its pages. It keeps the document alive.
class DocumentWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentWindow(Document& document);

    /// Null for a document without a tab.
    static DocumentWindow* of(const Document* document);

    Document& document() const { return m_document; }
    NavPanels& navPanels() const { return *m_navPanels; }
    PageCanvas& canvas() const { return *m_canvas; }

private:
    Document& m_document;
    NavPanels* m_navPanels;
    PageCanvas* m_canvas;
};

} // namespace devhost
