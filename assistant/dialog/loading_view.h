#pragma once

#include <QWidget>

class QMovie;

/// The animation and the line of text that take the page's place until it has loaded.
class LoadingView : public QWidget
{
public:
    explicit LoadingView(QWidget* parent);

    /// Plays the animation that suits the host's present skin.
    void followSkin();

    /// Hides the view, stops its animation and has it deleted.
    void dismiss();

private:
    QMovie* m_animation;
};
