// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/DragDrop.h"
#include "controls/HoverLink.h"
#include "controls/LessonPanel.h"
#include "controls/Look.h"
#include "controls/OkButton.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Building a window's controls, one readable line each:
//   label(panel, "Label12", u"Не забудь ..."_s).at(420, 40).colour(Qt::red);
// Every control carries its name as its object name.
namespace lesson {

// How many characters an edit field or an editable drop-down list takes
// unless its window sets a limit of its own: far more than any answer, yet
// a pasted book neither stalls the field nor swells its undo history.
inline constexpr int fieldLengthCap = 300;

// A caption spaced out letter by letter ("З а к р ы т ь") as the word it spells,
// as a screen reader should say it; any other text as it is.
QString asWords(const QString &caption);

// The length limit of an edit field or of an editable drop-down list's text box.
void setFieldMaxLength(QWidget *field, int n);

// A label is sized to its text once its chain of settings ends (or as soon
// as the widget itself is asked for), so that a font set in the chain does
// not make the text be measured twice.
template <typename W>
class Made
{
public:
    explicit Made(W *widget, bool fitsText = false) : m_widget(widget), m_fitPending(fitsText) {}
    Made(const Made &other) : m_widget(other.get()), m_fitPending(false) {}
    Made &operator=(const Made &other)
    {
        if (this != &other) {
            fitLabel();
            m_widget = other.get();
            m_fitPending = false;
        }
        return *this;
    }
    ~Made() { fitLabel(); }

    Made &at(int x, int y)
    {
        m_widget->move(x, y);
        return *this;
    }
    Made &size(int w, int h)
    {
        m_fitPending = false;
        m_widget->resize(w, h);
        return *this;
    }
    Made &colour(const QColor &c)
    {
        look::setTextColour(m_widget, c);
        return *this;
    }
    Made &background(const QColor &c)
    {
        look::setBackground(m_widget, c);
        return *this;
    }
    Made &font(int pixelSize, bool bold = true)
    {
        m_widget->setFont(look::lessonFont(pixelSize, bold));
        m_fitPending = true;
        return *this;
    }
    Made &hidden()
    {
        m_widget->hide();
        return *this;
    }
    // Labels: wrap the text at this width, growing downwards.
    Made &wrap(int w)
    {
        if (auto *l = qobject_cast<QLabel *>(m_widget)) {
            m_fitPending = false;
            l->setWordWrap(true);
            l->resize(w, l->heightForWidth(w));
        }
        return *this;
    }
    // Edit fields and editable drop-down lists: the window's own limit, in
    // place of the builders' fieldLengthCap.
    Made &maxLength(int n)
    {
        setFieldMaxLength(m_widget, n);
        return *this;
    }

    // A button answering a question ("Да", "Нет"): a screen reader says the
    // question with it.
    Made &replyTo(const QLabel *question)
    {
        m_widget->setAccessibleDescription(question->text().simplified());
        return *this;
    }

    W *get() const
    {
        fitLabel();
        return m_widget;
    }
    operator W *() const { return get(); }
    W *operator->() const { return get(); }

private:
    void fitLabel() const
    {
        if (!m_fitPending)
            return;
        m_fitPending = false;
        if (auto *l = qobject_cast<QLabel *>(m_widget); l && !l->wordWrap())
            l->resize(l->sizeHint());
    }

    W *m_widget;
    mutable bool m_fitPending;
};

// The plain push button's caption in bold, as on some of the lessons' "OK" buttons.
void setBoldCaption(QAbstractButton *button);

// A label sized to its text, top-left aligned, plain text, bold lesson font.
Made<QLabel> label(QWidget *parent, const char *name, const QString &text);
// A single-line edit field, bold lesson font, 21 pixels high, taking at most
// fieldLengthCap characters.
Made<QLineEdit> edit(QWidget *parent, const char *name, int width);
// A standard 75 x 25 push button with a hand cursor.
Made<QPushButton> button(QWidget *parent, const char *name, const QString &caption);
Made<OkButton> okButton(QWidget *parent, const char *name);
// A caption spaced out letter by letter is read as the word it spells.
Made<SkinButton> skinButton(QWidget *parent, const char *name, const QString &caption,
                            const QColor &hoverTint);
Made<QCheckBox> checkBox(QWidget *parent, const char *name, const QString &caption);
// A link of a hub panel: plain text in the bold lesson font, sized to it.
Made<HoverLink> hoverLink(QWidget *parent, const char *name, const QString &text);
// An editable drop-down list: the pupil may pick an item or type any text,
// which stays as typed (never made an item, never matched to one in another
// case). The start text (a prompt such as " выбери") is ordinary text, not an item.
// Its text box takes at most fieldLengthCap characters.
Made<QComboBox> choice(QWidget *parent, const char *name, const QStringList &items,
                       const QString &startText, int width);
Made<LessonPanel> panel(QWidget *parent, const char *name, const QColor &background,
                        Bevel outer = Bevel::Raised, Bevel inner = Bevel::Lowered,
                        int bevelWidth = 3);
Made<Picture> picture(QWidget *parent, const char *name, const QString &resourceName);
Made<CategoryPicture> categoryPicture(QWidget *parent, const char *name,
                                      const QString &resourceName, const QString &categoryCode);
// The word of `text` that starts at `index` made draggable: a drag word in the
// text's font, on the lesson panels' yellow, lying exactly over that word.
DragWord *dragWordOver(QLabel *text, qsizetype index, qsizetype length, const char *name,
                       const QString &categoryCode);

// A highlighted word: a label holding the `length` characters of `sentence`
// that start at `index`, in the sentence's font, laid exactly over them, so
// that the sentence still reads as one while the word takes its own colours.
Made<QLabel> wordOver(QLabel *sentence, const char *name, qsizetype index, qsizetype length);
// The same, over the first occurrence of `word` in the sentence.
Made<QLabel> wordOver(QLabel *sentence, const char *name, const QString &word);

// Lays `overlay` over the text of `sentence` so that it starts exactly where
// the character at `index` is drawn (found from the font's metrics, so the
// sentence still reads as one with any font). `index` may point at a word to
// cover or at a gap of blanks left for a field; the first field laid into a
// sentence becomes its buddy, named and labelled by it.
void placeOver(QLabel *sentence, qsizetype index, QWidget *overlay, int dy = 0);
// The same, at the first occurrence of `anchor` in the sentence's text.
void placeOver(QLabel *sentence, const QString &anchor, QWidget *overlay, int dy = 0);

} // namespace lesson
