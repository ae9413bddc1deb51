// The single-line entry field of the forms: a QLineEdit whose typed
// characters pass the filter of its input kind.
#pragma once

#include "EntryFilter.h"

#include <QLineEdit>

class QInputMethodEvent;
class QKeyEvent;

class TDEingabe : public QLineEdit
{
    Q_OBJECT

public:
    explicit TDEingabe(QWidget *parent = nullptr);
    TDEingabe(T_Ein kind, const EntrySeparators &separators, QWidget *parent = nullptr);

    T_Ein EingabeType() const { return FEingabeType; }
    void SetEingabeType(T_Ein kind);

    // Kept with the field for the forms; the filter does not look at it.
    bool Datum_Leer() const { return FDatum_Leer; }
    void SetDatum_Leer(bool value);

    const EntrySeparators &Separators() const { return FSeparators; }
    void SetSeparators(const EntrySeparators &separators);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    T_Ein FEingabeType = e_String;
    bool FDatum_Leer = false;
    EntrySeparators FSeparators;
};

// True when QLineEdit would insert the event's text, i.e. the key types
// characters rather than being a command or shortcut.
bool IsTypingKey(const QKeyEvent &event);

// Gives every entry field below root the separators of the locale.
void ApplyEntrySeparators(QWidget &root, const EntrySeparators &separators);
