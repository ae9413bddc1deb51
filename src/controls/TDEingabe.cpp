/*
 * Filters what is typed into a form's entry field by the field's input kind before QLineEdit sees
 * it. Key presses and input-method commits take the same path: the typed text goes through
 * FilterEntryText, an unchanged result passes the original event on, and a changed one passes a
 * copy that holds only the kept text. IsTypingKey decides which key presses count as typing, and
 * ApplyEntrySeparators pushes the locale's separators into every field of a form.
 */
#include "TDEingabe.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

TDEingabe::TDEingabe(QWidget *parent) : QLineEdit(parent) {}

TDEingabe::TDEingabe(T_Ein kind, const EntrySeparators &separators, QWidget *parent)
    : QLineEdit(parent), FEingabeType(kind), FSeparators(separators)
{
}

void TDEingabe::SetEingabeType(T_Ein kind)
{
    FEingabeType = kind;
}

void TDEingabe::SetDatum_Leer(bool value)
{
    FDatum_Leer = value;
}

void TDEingabe::SetSeparators(const EntrySeparators &separators)
{
    FSeparators = separators;
}

void TDEingabe::keyPressEvent(QKeyEvent *event)
{
    // String fields and keys that type nothing (navigation, editing commands, shortcuts) reach
    // QLineEdit untouched.
    if (FEingabeType == e_String || !IsTypingKey(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const QString kept = FilterEntryText(FEingabeType, FSeparators, typed);
    // When the filter keeps every character, the original event goes on, so nothing about it is
    // lost.
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (kept.isEmpty()) {
        // A discarded character is still this field's key: it must not reach the form.
        event->accept();
        return;
    }
    // Part of the text was kept, so QLineEdit gets a copy that has the same key, modifiers,
    // auto-repeat and count but only the kept characters. Its acceptance is copied back so that
    // propagation follows QLineEdit's decision.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       event->count());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

// Dead keys and compose sequences arrive here rather than as key presses.
void TDEingabe::inputMethodEvent(QInputMethodEvent *event)
{
    const QString typed = event->commitString();
    const QString kept = FilterEntryText(FEingabeType, FSeparators, typed);
    if (kept == typed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The preedit string and its attributes are carried over so that the composition still shows;
    // only the committed text is swapped for the kept part, at the same replacement position.
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

bool IsTypingKey(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty()) return false;
    // Ctrl and Ctrl+Shift make shortcuts; AltGr (Ctrl+Alt on some systems) still types.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = text.front();
    // Format characters such as zero-width joiners and private-use characters do not count as
    // printable, yet QLineEdit inserts them, so they count as typing too.
    if (first.isPrint() || first.category() == QChar::Other_Format ||
        first.category() == QChar::Other_PrivateUse)
        return true;
    // A character outside the Basic Multilingual Plane arrives as a surrogate pair; it counts as
    // typing only when the pair is complete.
    return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

void ApplyEntrySeparators(QWidget &root, const EntrySeparators &separators)
{
    for (TDEingabe *field : root.findChildren<TDEingabe *>())
        field->SetSeparators(separators);
}
