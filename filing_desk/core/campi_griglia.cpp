#include "filing_desk/core/campi_griglia.hpp"

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk {

void sbAzzeraCampiGriglia(const ui::KalSpread& griglia, toolbox::AISRecord& record) {
    for (int r = 1; r <= griglia.NumRows(); ++r)
        for (int c = 1; c <= griglia.NumCols(r); ++c) {
            const ui::CellaSpread* cella = griglia.FieldFromCoords(c, r);
            if (cella->KalMacro.empty()) continue;
            if (toolbox::RecordField* campo = record.Campo(cella->KalMacro))
                campo->ImpostaValore({});
        }
}

}  // namespace kal::desk
