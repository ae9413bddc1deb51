/*
 * Drives TDEingabe fields with simulated keys, pastes and input-method commits to check that only
 * typed characters go through the filter of the field's kind and separators. Editing keys,
 * shortcuts, pasted text and setText go in unchanged. Keys the filter discards are consumed by the
 * field, while keys it has no use for travel on to the parent, and ApplyEntrySeparators is checked
 * to reach fields below a form's direct children.
 */
#include "QtPrinters.h"
#include "TDEingabe.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The separators are given in the order decimal, date, time. Point keeps '.' as the decimal
// separator and Comma makes it ','; both use '.' for dates and ':' for times.
const EntrySeparators Point{u'.', u'.', u':'};
const EntrySeparators Comma{u',', u'.', u':'};

// A form that records the key presses its fields let through.
class KeyCountingForm : public QWidget
{
public:
    int Keys = 0;

protected:
    // Ignoring the event lets Qt pass it on up the parent chain, so Keys counts exactly the
    // presses a child field left unaccepted.
    void keyPressEvent(QKeyEvent *event) override
    {
        ++Keys;
        event->ignore();
    }
};

struct TypingCase
{
    T_Ein kind;
    const EntrySeparators *separators;
    const char *typed;
    const char *shown;
};

} // namespace

TEST(TDEingabe, TypedKeysPassTheFilterOfTheKind)
{
    // Traced: under Comma the '#' of "2#5" becomes ',', and under Point the '$' of "2$5" is
    // dropped. An integer field drops 'e' and '.', a date field turns '/' into '.', and a time
    // field turns '.' into ':'.
    const TypingCase cases[] = {
        {e_String, &Point, "ab#1.5", "ab#1.5"}, {e_Real, &Comma, "-1,5e3x", "-1,5e3"},
        {e_Real, &Comma, "2#5", "2,5"},         {e_Real, &Point, "2$5", "25"},
        {e_Real, &Point, "8,1e10", "8.1e10"},   {e_Real, &Comma, "4.5", "4,5"},
        {e_Integer, &Point, "1-2e.3", "1-23"},  {e_Date, &Point, "12/03:2024", "12.03:2024"},
        {e_Time, &Point, "12.30", "12:30"},     {e_PLZ, &Point, "D#10", "D,10"},
    };
    for (const TypingCase &c : cases) {
        TDEingabe field(c.kind, *c.separators);
        QTest::keyClicks(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(TDEingabe, EditingKeysAndShortcutsPassUntouched)
{
    TDEingabe field(e_Integer, Point);
    QTest::keyClicks(&field, "1234");
    QTest::keyClick(&field, Qt::Key_Left);
    // The cursor now sits between 3 and 4, so Backspace removes the 3.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "124");
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "24");
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier); // undo the delete
    EXPECT_EQ(field.text(), "124");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field.selectedText(), "124");
    // With all the text selected, the typed 7 replaces it.
    QTest::keyClick(&field, Qt::Key_7);
    EXPECT_EQ(field.text(), "7");
    // Digits of the numeric keypad are typed characters like any other.
    QTest::keyClick(&field, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(field.text(), "75");
}

TEST(TDEingabe, PastedAndProgramTextIsNotFiltered)
{
    TDEingabe field(e_Integer, Point);
    field.setText("x.y");
    EXPECT_EQ(field.text(), "x.y");

    QApplication::clipboard()->setText("abc");
    field.clear();
    // Ctrl+V inserts the clipboard as it is, so an integer field takes letters and a Point field
    // keeps a comma.
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "abc");

    // A pasted number keeps the separator it came with.
    TDEingabe real(e_Real, Point);
    QApplication::clipboard()->setText("2,5");
    QTest::keyClick(&real, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(real.text(), "2,5");
}

TEST(TDEingabe, TypingWithAltIsStillFiltered)
{
    TDEingabe field(e_Real, Point);
    QTest::keyClick(&field, 'x', Qt::AltModifier);
    QTest::keyClick(&field, 'x', Qt::AltModifier | Qt::ControlModifier);
    QTest::keyClick(&field, 'x', Qt::MetaModifier);
    EXPECT_EQ(field.text(), "");
}

TEST(TDEingabe, DiscardedKeysDoNotReachTheForm)
{
    KeyCountingForm form;
    auto *field = new TDEingabe(e_Real, Point, &form);
    QTest::keyClick(field, 'x');
    // The discarded key is accepted by the field, so it never propagates to the form.
    EXPECT_EQ(form.Keys, 0);
    EXPECT_EQ(field->text(), "");
    // Keys the field has no use for still go on to the form, as with any line edit.
    QTest::keyClick(field, Qt::Key_F5);
    EXPECT_EQ(form.Keys, 1);
}

TEST(TDEingabe, CharactersComposedByTheInputMethodAreFiltered)
{
    TDEingabe field(e_Real, Comma);
    field.setText("1");
    for (const char *committed : {"\xC3\xA9", "#", "5"}) { // é, then a comma stand-in, then 5
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(committed));
        QApplication::sendEvent(&field, &event);
    }
    // Each commit string goes through the filter: the first is dropped, '#' becomes the decimal
    // comma and 5 passes.
    EXPECT_EQ(field.text(), "1,5");
}

TEST(TDEingabe, SeparatorsReachEveryFieldOfAForm)
{
    QWidget form;
    auto *direct = new TDEingabe(e_Real, Point, &form);
    auto *nested = new TDEingabe(e_Real, Point, new QWidget(&form));
    ApplyEntrySeparators(form, Comma);
    EXPECT_EQ(direct->Separators(), Comma);
    EXPECT_EQ(nested->Separators(), Comma);
    // Under Point a typed ',' would become '.', so keeping it shows the new separators are in
    // force.
    QTest::keyClicks(nested, "3,5");
    EXPECT_EQ(nested->text(), "3,5");
}
