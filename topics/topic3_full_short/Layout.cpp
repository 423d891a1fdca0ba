#include "Layout.h"

#include "Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace fullshort {

Made<LessonPanel> lessonPage(QWidget *window, const char *name, QRect geometry)
{
    Made<LessonPanel> page = panel(window, name, look::infoTip).hidden();
    page->setGeometry(geometry);
    return page;
}

QWidget *teasingFrame(QWidget *page, const char *frameName, const char *imageName, QPoint at)
{
    constexpr QSize frame{169, 167};
    constexpr QSize cartoon{137, 141};
    LessonPanel *teasing = panel(page, frameName, look::window, Bevel::None, Bevel::Lowered, 2)
                                   .at(at.x(), at.y())
                                   .size(frame.width(), frame.height())
                                   .hidden();
    picture(teasing, imageName, u"teasing_boy.png"_s)
            .at((frame.width() - cartoon.width()) / 2, (frame.height() - cartoon.height()) / 2)
            .size(cartoon.width(), cartoon.height());
    return teasing;
}

WrongAnswer warning(const Page &page, Message message, Reaction reaction)
{
    return {.message = message, .reaction = reaction, .picture = page.teasing};
}

Opener later(const std::shared_ptr<Opener> &opener)
{
    return [opener](QWidget *pressed) { (*opener)(pressed); };
}

int textWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int listWidthFor(const QStringList &items)
{
    int widest = 0;
    for (const QString &item : items)
        widest = std::max(widest, textWidth(item));
    return widest + 36; // the frame and the drop button
}

void fitInGap(QLabel *sentence, const QString &before, QWidget *field)
{
    const QString text = sentence->text();
    const qsizetype start = text.indexOf(before) + before.size();
    qsizetype end = start;
    while (end < text.size() && text.at(end) == u' ')
        ++end;
    const int room = textWidth(text.mid(start, end - start), sentence->font()) - 2;
    if (field->width() > room)
        field->resize(room, field->height());
    placeInGap(sentence, before, field);
}

void lockedCheck(QAbstractButton *button, QLineEdit *field, const QStringList &accepted,
                 const WrongAnswer &wrong, Effect effects)
{
    check(button, {{field, accepted}}, wrong, [field, effects = std::move(effects)] {
        field->setReadOnly(true);
        effects();
    });
}

Made<QLabel> exampleSentence(QWidget *page, const char *name, const QString &text)
{
    Made<QLabel> example = label(page, name, text).colour(Qt::red);
    QFont italic = look::lessonFont(13);
    italic.setItalic(true);
    example->setFont(italic);
    example->resize(example->sizeHint());
    return example;
}

Made<QPushButton> checkButton(QWidget *page, const char *name)
{
    return button(page, name, u"Проверить"_s);
}

Made<QPushButton> mustCheckButton(QWidget *page, const char *name)
{
    return button(page, name, u"Надо проверить"_s).size(110, 25);
}

void next(QWidget *field)
{
    field->show();
    focus(field);
}

void replaceButton(QWidget *pressed, QWidget *nextButton)
{
    nextButton->show();
    pressed->hide();
}

void handOn(QWidget *pressed, QWidget *nextButton)
{
    nextButton->show();
    focus(nextButton);
    pressed->hide();
}

} // namespace fullshort
