// The oscillation player: a small borderless window docked at the top right
// of the main window that steps the computed harmonic response through one
// period, or plays the rest of it, drawing each phase on the main window's
// scheme. A dial shows the phase.
#pragma once

#include "Canvas.h"
#include "DialogContext.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>

class ImageView;
class ModelHost;
class QToolButton;

class TA_Pause : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 148;
    static constexpr int ClientHeight = 141;
    // Pause between two steps of the play.
    static constexpr int PlayInterval = 300;

    // The phases are drawn on the screen of the context's model, the main
    // window; the buttons' glyphs come from its icon folder.
    explicit TA_Pause(DialogContext &context, QWidget *parent = nullptr);

    // The phase step 0..24; the main window puts it back to 0 after every
    // calculation and whenever the diagrams change.
    int PhaseStep = 0;

    // s_Z, s_P, s_S and s_W enabled, s_Pause the other way round.
    void EnableButtons(bool Enable);
    void StepPhase(int Direction);
    // Docks the window and draws the dial with its hand at the phase.
    void DrawPhaseDial();
    // Top right of the main window, 27 pixels down and 9 in.
    void Dock();

    void s_ZClick() { StepPhase(-1); }
    void s_WClick() { StepPhase(+1); }
    // Play: the current step at once, then one step per tick.
    void s_PClick();
    void s_PauseClick();
    // Closes with result 1; the play stops and the step stays.
    void s_SClick();
    // One step of the play, as the timer calls it.
    void PlayTimerTick();
    bool Playing() const { return playTimer_.isActive(); }

    const QImage &DialImage() const { return imImage_; }
    // The dial's centre, set by DrawPhaseDial.
    QPoint DialCentre() const { return {cx_, cy_}; }

    QToolButton *s_Z, *s_P, *s_Pause, *s_S, *s_W;
    ImageView *Im;

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormShow();
    // The buttons' glyphs; a button whose file is missing keeps its text.
    void ShowGlyphs();
    void StopPlay();
    ModelHost &Host() const;
    // Draws one phase; an error stops the play and is shown.
    bool Draw(const std::function<void()> &work);

    const DialogContext &context_;
    QTimer playTimer_;
    QImage imImage_;
    Canvas imCanvas_{imImage_};
    int cx_ = 0;
    int cy_ = 0;
};
