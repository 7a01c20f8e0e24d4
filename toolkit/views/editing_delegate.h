#pragma once

#include "toolkit/core/control.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>
#include <string>
#include <vector>

class QAbstractItemView;

namespace VUVUre {

/// A delegate whose editors are the toolkit's own controls. It keeps each control for as long as its edit lasts, and
/// reports the end of every edit exactly once, before the next one starts.
///
/// An editor is a child of the view and not of its viewport, which updateEditorGeometry() has to allow for.
class EditingDelegate : public QStyledItemDelegate
{
public:
    /// `view` owns the delegate.
    explicit EditingDelegate(QAbstractItemView* view);

    /// The control that is editing `index`, or null.
    BaseGUIObject* editorOf(const QModelIndex& index) const;
    /// Cancels the open edit, if there is one.
    void CloseEditor();

    /// Loads the text into a single-line editor. Any other kind is left to the caller's handlers.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    struct OpenEdit {
        std::wstring currentText() const;

        std::unique_ptr<BaseGUIObject> control;
        QPointer<QWidget> widget;
        QPersistentModelIndex index; ///< Turns invalid when the item is removed, which any handler may do.
        std::wstring oldText;
    };

    /// Starts an edit and gives the result for createEditor(): null when a handler has removed the item or the editor.
    QWidget* openEditor(std::unique_ptr<BaseGUIObject> control, const QFont& font, const QModelIndex& index) const;
    virtual void reportStart(const OpenEdit& edit) const = 0;
    virtual void reportEnd(const OpenEdit& edit) const = 0;

private:
    mutable std::vector<OpenEdit> m_edits; ///< Qt declares the operations that open and close editors const.
};

} // namespace VUVUre
