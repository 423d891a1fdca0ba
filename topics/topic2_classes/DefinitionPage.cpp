#include "DefinitionPage.h"

#include "Controls.h"
#include "DefinitionCheck.h"
#include "Layout.h"
#include "Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

DefinitionPage addDefinitionPage(QWidget *window, QWidget *subLesson, const DefinitionNames &n,
                                 const DefinitionTexts &t, bool giveUpClears)
{
    DefinitionPage d{};
    d.panel = panel(window, n.panel, look::maroon).hidden();
    d.panel->setGeometry(t.geometry);
    constexpr int margin = 20;
    const int fieldWidth = t.geometry.width() - 2 * margin;

    constexpr int firstTop = 188;
    QLabel *question =
            label(d.panel, n.question, t.question).at(margin, firstTop - 28).colour(Qt::white);

    // The praise takes the question's place above the fields.
    QWidget *fireworksFrame =
            panel(d.panel, n.fireworksFrame, look::infoTip).at(margin, 12).size(424, 163).hidden();
    picture(fireworksFrame, n.fireworks, u"fireworks.jpg"_s).at(13, 11).size(397, 141);
    QWidget *teasing = teasingPicture(d.panel, n.picture)
                               .at(t.geometry.width() - teasingSize.width() - 12, 12)
                               .hidden();

    d.first = edit(d.panel, n.first, fieldWidth).at(margin, firstTop);
    if (t.firstMaxLength > 0)
        d.first->setMaxLength(t.firstMaxLength);
    d.second = edit(d.panel, n.second, fieldWidth).at(margin, firstTop + 28);
    QPushButton *check = button(d.panel, n.check, u"Проверить"_s).at(margin, firstTop + 62);
    QPushButton *giveUp = button(d.panel, n.giveUp, u"Сдаюсь"_s);
    placeRightOf(giveUp, check, 8);

    QLabel *praiseLine = label(d.panel, n.praiseLine, u"Отлично! Прочитай ещё раз. Щёлкни ->"_s)
                                 .font(13)
                                 .colour(Qt::yellow)
                                 .at(margin, firstTop + 96)
                                 .hidden();
    d.ok = okButton(d.panel, n.ok).hidden();
    placeRightOf(d.ok, praiseLine);

    install({.first = d.first,
             .firstAccepted = t.first,
             .second = d.second,
             .secondAccepted = {t.second},
             .checkButton = check,
             .giveUpButton = giveUp,
             .prompt = question,
             .wrongPicture = teasing,
             .praiseFrame = fireworksFrame,
             .praiseLine = praiseLine,
             .okButton = d.ok,
             .clearsOnWrong = false,
             .readOnlyWhenRight = true});
    giveUpToTheory(giveUp, d.panel, subLesson,
                   giveUpClears ? QList<QWidget *>{d.first, d.second} : QList<QWidget *>{});
    return d;
}

} // namespace classes
