#pragma once
// The text a record-bound control shows for its field, by the control's kind (0 text, 1 whole
// number, 5 number, 6 date, 7 amount) and decimals. Inputs and displays show a value alike, so
// that an amount reads the same wherever it stands.

#include <string>

namespace kal::toolbox {
class RecordField;
}

namespace kal::ui {

constexpr int TIPO_CONTROLLO_NUMERO = 5;
constexpr int TIPO_CONTROLLO_DATA = 6;
constexpr int TIPO_CONTROLLO_IMPORTO = 7;

// The kind the field is shown as: a decimal field under a text control is an amount, since a
// decimal is never text; every other kind stays as the control has it.
int tipoVisto(int tipo, const toolbox::RecordField& f);
// The decimals the field is shown with. A control that takes the field as an amount of its own
// accord shows the decimals the field's layout gives it, and the control's own only where the
// layout gives the stored precision alone (five).
int decimaliVisti(int tipo, int decimali, const toolbox::RecordField& f);

// A date as "gg/mm/aaaa" (nothing for no date); a number or an amount with `decimali` decimals,
// or with every decimal it holds when it has more, so that showing a value never changes it;
// anything else as stored. `tipo` and `decimali` are those the field is shown with.
std::string testoCampo(const toolbox::RecordField& f, int tipo, int decimali);

}  // namespace kal::ui
