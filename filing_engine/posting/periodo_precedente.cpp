/*
 * Fills the reference period, the earlier position's data and the cause of the variation in an 'A'
 * record the caller supplies. The period is settled first because it also selects the declaration
 * record searched for the worker's earlier data. The cause depends on the item's code alone.
 */
#include "filing_engine/posting/periodo_precedente.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace rv = pds::tele_rv;

// Codes are compared on four bytes, so they need no terminator.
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
    // Stays two blanks when either record is missing, and the category test below then works on
    // blanks.
    char categoria[2] = {' ', ' '};
    if (voce->RecordCategoria && voce->RecordCategoriaPredefinita)
        sbCodiceOPredefinito(
            pds::posto(voce->RecordCategoria, pds::dip::DIP_CATEGORIA),
            pds::posto(voce->RecordCategoriaPredefinita, pds::abuste::AB_CATEGORIA_PREDEFINITA),
            categoria);

    // The default period is December of the year before: an item of 3/2021 refers to 12/2020. Only
    // a non-holiday item of an SY, SX or SZ category takes its period from sbMeseAnnoPrecedente
    // instead.
    int anno = voce->Anno - 1, mese = 12;
    if (!codiceFerie(voce->Codice) && fnIsCategoriaSpettacoloSY_SX_SZ(categoria))
        sbMeseAnnoPrecedente(voce->Mese, voce->Anno, &mese, &anno);
    pds::setIntero(record, rv::RV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(record, rv::RV_MESE_RIFERIMENTO, mese);

    std::vector<char> mtele(2048, ' ');
    // One byte more than the 16 copied, so that the code ends with a zero.
    char lavoratore[17] = {};
    std::memcpy(lavoratore, voce->CodiceLavoratore, 16);
    // Both conditions are needed: a declaration record for the reference period and a position in
    // it that differs from the item's. Otherwise the fields from 292 on keep what the record
    // already held.
    if (fnCercaRecordMteleDC(voce->Azienda, anno, mese, nullptr, lavoratore, 1, mtele.data()) ==
            1 &&
        !pds::inizia(mtele.data(), mt::MT_POSIZIONE,
                     std::string_view(voce->PosizioneInps, mt::MT_POSIZIONE.lunghezza))) {
        // The worker's data of the previous period: position, worker kind, part time, fixed
        // term, contribution kind and, from the pay record, the category.
        std::memcpy(pds::posto(record, rv::RV_292), pds::posto(mtele.data(), mt::MT_POSIZIONE),
                    rv::RV_292.lunghezza);
        pds::setLettera(record, rv::RV_302, pds::lettera(mtele, mt::MT_TIPO_LAVORATORE));
        pds::setLettera(record, rv::RV_303, pds::lettera(mtele, mt::MT_PART_TIME));
        pds::setLettera(record, rv::RV_304, pds::lettera(mtele, mt::MT_TEMPO_DETERMINATO));
        std::memcpy(pds::posto(record, rv::RV_305),
                    pds::posto(mtele.data(), mt::MT_TIPO_CONTRIBUZIONE), rv::RV_305.lunghezza);
        std::vector<char> teleR(2252, ' ');
        // Without a pay record the category at 307 stays as it was, while the other fields of the
        // earlier position are already written.
        if (fnEsisteRecordTeleR_R(voce->Azienda, mtele.data(), teleR.data()) == 1)
            std::memcpy(pds::posto(record, rv::RV_307),
                        pds::posto(teleR.data(), pds::tele_r::TR_CATEGORIA), rv::RV_307.lunghezza);
    }

    // The copy takes the length of the field, not of the text, so each cause must be at least that
    // long; "FERIE " carries a blank to reach the six characters of the others. A code in neither
    // group leaves the cause untouched.
    if (const char* causale = causaleVariazione(voce->Codice))
        std::memcpy(pds::posto(record, rv::RV_DENOMINAZIONE), causale,
                    rv::RV_DENOMINAZIONE.lunghezza);
    else if (codiceFerie(voce->Codice))
        std::memcpy(pds::posto(record, rv::RV_DENOMINAZIONE), "FERIE ",
                    rv::RV_DENOMINAZIONE.lunghezza);
}

}  // namespace kal::filing
