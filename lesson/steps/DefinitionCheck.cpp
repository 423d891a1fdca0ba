// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/DefinitionCheck.h"

#include "controls/Look.h"
#include "steps/AutoAdvance.h"
#include "steps/CheckStep.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace lesson {

void install(const DefinitionCheck &d)
{
    autoAdvance(d.first, int(d.firstAccepted.size()), d.second, d.secondShownOnAdvance);

    const Reaction shape =
            d.clearsOnWrong ? Reaction::PictureBoxClearRefocus : Reaction::PictureBoxRefocus;
    check(d.checkButton, {{d.first, {d.firstAccepted}}, {d.second, d.secondAccepted}},
          {.message = Message::SomethingWrong, .reaction = shape, .picture = d.wrongPicture}, [d] {
              show({d.praiseFrame, d.praiseLine});
              hide({d.checkButton, d.giveUpButton, d.prompt});
              for (QLineEdit *field : {d.first, d.second}) {
                  look::setBackground(field, look::infoTip);
                  look::setTextColour(field, Qt::black);
                  if (d.readOnlyWhenRight)
                      field->setReadOnly(true);
              }
              d.okButton->show();
              // The pressed button is gone: the focus goes on to OK, not back
              // into the definition.
              focus(d.okButton);
          });
}

} // namespace lesson
