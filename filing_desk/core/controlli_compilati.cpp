/*
 * Answers whether at least one control of a section shows data, stopping at the first that does.
 * The value is looked for in the record, through the field name each control carries, and not in
 * the text on screen; text not yet stored in its field is therefore not seen. compilato finds out
 * the kind of control and mostraDati applies the same field test to them all.
 */
#include "filing_desk/core/controlli_compilati.hpp"

#include <string>

#include "filing_desk/core/campi_record.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_note.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk {

namespace {

// The value a KalCheck stores when it is not ticked.
constexpr const char* NON_SPUNTATO = "N";

// The field counts when it is named, the record has it and it holds a value; a check's field
// counts only when it differs from the unchecked value.
bool mostraDati(const toolbox::AISRecord& record, const std::string& nome, bool spunta,
                const std::string& nonSpuntato) {
    // This test comes first because the field pointer is used below without a null check.
    if (nome.empty() || !fnEsisteCampoRecord(nome, record)) return false;
    const toolbox::RecordField* campo = record.Campo(nome);
    if (campo->Vuoto()) return false;
    return !spunta || campo->Valore() != nonSpuntato;
}

bool compilato(const toolbox::AISRecord& record, QWidget* controllo) {
    if (auto* c = dynamic_cast<ui::KalCheck*>(controllo))
        return mostraDati(record, c->KalMacro(), true, NON_SPUNTATO);
    if (auto* c = dynamic_cast<ui::KalInput*>(controllo))  // also KalCF
        return mostraDati(record, c->KalMacro(), false, {});
    if (auto* c = dynamic_cast<ui::KalDisplay*>(controllo))
        return mostraDati(record, c->KalMacro(), false, {});
    if (auto* c = dynamic_cast<ui::KalCombo*>(controllo))
        return mostraDati(record, c->KalMacro(), false, {});
    if (auto* c = dynamic_cast<ui::KalNote*>(controllo))
        return mostraDati(record, c->KalMacro(), false, {});
    if (auto* c = dynamic_cast<ui::KalComune*>(controllo)) {
        // One filled part is enough, so a municipality with just one of its fields set counts.
        for (int i = 0; i < ui::KalComune::PARTI; ++i)
            if (mostraDati(record, c->KalMacro(i), false, {})) return true;
        return false;
    }
    if (auto* griglia = dynamic_cast<ui::KalSpread*>(controllo)) {
        // Rows and columns count from 1, and the number of columns is asked again for each row.
        for (int r = 1; r <= griglia->NumRows(); ++r)
            for (int c = 1; c <= griglia->NumCols(r); ++c) {
                // The column comes before the row in this call, the reverse of the loop order.
                const ui::CellaSpread* cella = griglia->FieldFromCoords(c, r);
                // A check cell brings its own unchecked value instead of the fixed "N"; for other
                // cells that value is ignored.
                if (mostraDati(record, cella->KalMacro, cella->Spunta(),
                               cella->KalControlProperty("KalValueUnchecked")))
                    return true;
            }
    }
    return false;
}

}  // namespace

bool fnControlliCompilati(const toolbox::AISRecord* record,
                          const std::vector<QWidget*>* controlli) {
    if (record == nullptr || controlli == nullptr) return false;
    // Null entries in the collection are passed over.
    for (QWidget* controllo : *controlli)
        if (controllo != nullptr && compilato(*record, controllo)) return true;
    return false;
}

}  // namespace kal::desk
