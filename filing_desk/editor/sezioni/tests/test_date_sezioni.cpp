// The inputs of the declaration sections over date fields: each is a date input, so that a date
// typed as day, month and year is stored as that day and a stored day is shown as a date (a text
// input over a date field shows the day's number and refuses every typed date).

#include <gtest/gtest.h>

#include <QWidget>
#include <set>
#include <string>

#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {
namespace {

// Every section of every kind's tree: an input bound to a field is a date input exactly when the
// field is a date. The field is looked for in the layouts the sections edit (company, worker,
// pay data and their rows), the first that names it.
TEST(SezioniDenuncia, OgniCampoDataHaUnInputDiDate) {
    prova::Ambiente a;
    const int tracciati[] = {3, 4, 5, 6, 7, 9, 12, 19, 20, 21, 22, 23, 24, 26, 27, 33};
    std::set<std::string> classi;
    int date = 0;
    for (const char tipo : std::string("ADCPIEM"))
        for (const NodoSezione& nodo : fnNodiSezioni(tipo, false)) {
            const std::string classe = fnClasseSezione(nodo.chiave);
            if (!classi.insert(classe).second) continue;
            auto controllo = creaSezione(classe);
            auto* sezione = dynamic_cast<SezioneLavoratore*>(controllo.get());
            if (sezione == nullptr) continue;
            for (QWidget* w : sezione->IUCGest_Controls()) {
                const auto* input = dynamic_cast<const ui::KalInput*>(w);
                if (input == nullptr || input->KalMacro().empty()) continue;
                for (const int tracciato : tracciati) {
                    auto record = a.vuoto(tracciato);
                    const toolbox::RecordField* campo =
                        record ? record->Campo(input->KalMacro()) : nullptr;
                    if (campo == nullptr) continue;
                    const bool data = campo->Tipo() == static_cast<int>(pds::TipoCampo::Data);
                    EXPECT_EQ(input->KalTipo() == ui::KalInput::TIPO_DATA, data)
                        << classe << " " << input->KalMacro();
                    if (data) ++date;
                    break;
                }
            }
        }
    EXPECT_GT(date, 0);
}

}  // namespace
}  // namespace kal::desk::editor
