#include "filing_engine/posting/periodo_precedente.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

bool codiceFerie(const char* codice) {
    return std::memcmp(codice, "H400", 4) == 0 || std::memcmp(codice, "H500", 4) == 0;
}

// The cause of a variation of the taxable pay by its code; null for the other codes.
const char* causaleVariazione(const char* codice) {
    static constexpr const char* causali[][2] = {
        {"A000", "AUMIMP"}, {"D000", "DIMIMP"}, {"F000", "AIMPFI"}, {"F010", "DIMPFI"}};
    for (const auto& c : causali)
        if (std::memcmp(codice, c[0], 4) == 0) return c[1];
    return nullptr;
}

}  // namespace

void sbImpostaPeriodoPrecedenteVoce(const VoceDM10* voce, char* record) {
    char categoria[2] = {' ', ' '};
    if (voce->RecordCategoria && voce->RecordCategoriaPredefinita)
        sbCodiceOPredefinito(voce->RecordCategoria + 618, voce->RecordCategoriaPredefinita + 508,
                             categoria);

    int anno = voce->Anno - 1, mese = 12;
    if (!codiceFerie(voce->Codice) && fnIsCategoriaSpettacoloSY_SX_SZ(categoria))
        sbMeseAnnoPrecedente(voce->Mese, voce->Anno, &mese, &anno);
    core::salvaInt16(record + 38, static_cast<int16_t>(anno));
    core::salvaInt16(record + 40, static_cast<int16_t>(mese));

    std::vector<char> mtele(2048, ' ');
    char lavoratore[17] = {};
    std::memcpy(lavoratore, voce->CodiceLavoratore, 16);
    if (fnCercaRecordMteleDC(voce->Azienda, anno, mese, nullptr, lavoratore, 1, mtele.data()) ==
            1 &&
        std::memcmp(mtele.data() + 6, voce->PosizioneInps, 10) != 0) {
        std::memcpy(record + 292, mtele.data() + 6, 10);
        record[302] = mtele[126];
        record[303] = mtele[127];
        record[304] = mtele[128];
        std::memcpy(record + 305, mtele.data() + 129, 2);
        std::vector<char> teleR(2252, ' ');
        if (fnEsisteRecordTeleR_R(voce->Azienda, mtele.data(), teleR.data()) == 1)
            std::memcpy(record + 307, teleR.data() + 80, 2);
    }

    if (const char* causale = causaleVariazione(voce->Codice))
        std::memcpy(record + 272, causale, 6);
    else if (codiceFerie(voce->Codice))
        std::memcpy(record + 272, "FERIE ", 6);
}

}  // namespace kal::filing
