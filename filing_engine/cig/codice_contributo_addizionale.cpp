/*
 * Picks a four-character code from the event's kind, its authorisation and information flags and
 * its contribution type. The code comes from a literal, from a field of the code table or fund
 * record, or from the event itself. Each entry point blanks the output first, selects a source and
 * passes it to one helper that copies it and reports whether it is filled. A result of 0 therefore
 * goes with a blank code.
 */
#include "filing_engine/cig/codice_contributo_addizionale.hpp"

#include <cstring>

#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;

namespace te = pds::tabe;
namespace fs = pds::fonsol;

constexpr int LUNGHEZZA_CODICE = 4;

bool tipoContribuzione(const char* evento, const char* tipo) {
    return pds::inizia(evento, ec::EC_TIPO_CONTRIBUZIONE, std::string_view(tipo, 2));
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// Copies exactly four bytes, so the source needs no terminator but must have four readable
// characters. A source of four zero bytes is turned into four blanks and gives 0, so callers never
// see zero bytes as an empty code.
int imposta(char* codice, const char* origine) {
    std::memcpy(codice, origine, LUNGHEZZA_CODICE);
    if (vuoto(codice, LUNGHEZZA_CODICE)) {
        std::memset(codice, ' ', LUNGHEZZA_CODICE);
        return 0;
    }
    return 1;
}

// Extraordinary CIG by the two code-choice flags of the event.
const char* codiceStraordinaria(const char* evento, const char* tabe) {
    // This flag is tested first and wins when both are "S"; with neither, the recovery code is
    // used.
    if (pds::inizia(evento, ec::EC_CODICI_ALTERNATIVI, "S"))
        return pds::posto(tabe, te::TE_STRAORDINARIA_798);
    if (pds::inizia(evento, ec::EC_799, "S")) return pds::posto(tabe, te::TE_STRAORDINARIA_799);
    return pds::posto(tabe, te::TE_RECUPERO_STRAORDINARIA);
}

// The code of an extraordinary CIG event of kind 2 authorised with the information item, by
// its contribution type; null when the type does not give one.
const char* codiceStraordinariaPerTipo(const char* evento, const char* azienda) {
    // The company's flag comes before the contribution type: with "S" here, even an event of type
    // "55" gets "E611" and not "E608".
    if (pds::inizia(azienda, pds::ditte::DT_CIGS_CODICI_PROPRI, "S")) return "E611";
    if (tipoContribuzione(evento, "55")) return "E608";
    if (tipoContribuzione(evento, "53")) return "E609";
    if (tipoContribuzione(evento, "51")) return "E612";
    // Type "00" takes the code written in the event, if it is filled. The pointer returned then
    // leads into the event image, which must stay alive until the code is copied.
    if (tipoContribuzione(evento, "00") &&
        !vuoto(pds::posto(evento, ec::EC_CODICE_DM10), ec::EC_CODICE_DM10.lunghezza))
        return pds::posto(evento, ec::EC_CODICE_DM10);
    // Covers other types, and "00" with an empty code; the caller then falls back on the table
    // codes.
    return nullptr;
}

}  // namespace

// Works in three levels within a kind: authorised with the information item, authorised without
// it, and not authorised. The information flag counts only together with the authorisation, so an
// event with "S" but no "X" follows the last path. The source is left null when nothing applies.
int fnCodiceContributoAddizionaleCig(const char* evento, const char* azienda, const char* tabe,
                                     const char* contratto, char* codice) {
    std::memset(codice, ' ', LUNGHEZZA_CODICE);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    const bool autorizzato = pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X");
    const bool informazione = pds::inizia(evento, ec::EC_PAGAMENTO_DIRETTO, "S");
    const char* origine = nullptr;
    switch (tipo) {
        case 1:
            if (autorizzato && informazione)
                origine =
                    tipoContribuzione(evento, "54") ? "E610" : pds::posto(tabe, te::TE_ORDINARIA);
            else if (autorizzato)
                origine = pds::posto(tabe, te::TE_ORDINARIA_AUTORIZZATA);
            else
                origine = pds::inizia(contratto, pds::tabco::TC_TIPO_PAGA, "3")
                              ? pds::posto(tabe, te::TE_RECUPERO_ORDINARIA_EDILIZIA)
                              : pds::posto(tabe, te::TE_RECUPERO_ORDINARIA);
            break;
        case 2:
        case 11:
            if (autorizzato && informazione) {
                // Kind 11 skips the choice by contribution type and goes straight to the table
                // codes chosen by the two flags.
                if (tipo == 2) origine = codiceStraordinariaPerTipo(evento, azienda);
                if (origine == nullptr) origine = codiceStraordinaria(evento, tabe);
            } else if (autorizzato) {
                origine = pds::inizia(evento, ec::EC_CODICI_ALTERNATIVI, "S")
                              ? pds::posto(tabe, te::TE_STRAORDINARIA_AUTORIZZATA_798)
                              : pds::posto(tabe, te::TE_STRAORDINARIA_AUTORIZZATA);
            } else {
                origine = codiceStraordinaria(evento, tabe);
            }
            break;
        case 5:
            if (autorizzato && informazione) {
                origine = tipoContribuzione(evento, "93") || tipoContribuzione(evento, "94") ||
                                  tipoContribuzione(evento, "95")
                              ? "E602"
                              : pds::posto(tabe, te::TE_DEROGA);
            } else if (autorizzato) {
                // The special table code depends on the company number, not on the event.
                const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
                origine = fnIsAziendaCodice822000(ditta) == 1
                              ? pds::posto(tabe, te::TE_DEROGA_AUTORIZZATA_822000)
                              : pds::posto(tabe, te::TE_DEROGA_AUTORIZZATA);
            } else {
                // The subtype indexes a repeated table field, so it is checked against the number
                // of repetitions. With 5 repetitions, 0 to 4 would be valid and 5 would leave the
                // code blank.
                const int sottotipo = pds::intero(evento, ec::EC_SOTTOTIPO);
                if (sottotipo >= 0 && sottotipo < te::TE_DEROGA_SOTTOTIPO.ripetizioni)
                    origine = pds::posto(tabe, te::TE_DEROGA_SOTTOTIPO, sottotipo);
            }
            break;
        default:
            break;
    }
    return origine == nullptr ? 0 : imposta(codice, origine);
}

int fnCodiceContributoAddizionaleFondo(const char* evento, const char* fondo, char* codice) {
    std::memset(codice, ' ', LUNGHEZZA_CODICE);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    // All three conditions are needed, unlike for the CIG kinds, where an event that is not
    // authorised can still receive a code.
    if ((tipo != 9 && tipo != 13) || !pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X") ||
        !pds::inizia(evento, ec::EC_PAGAMENTO_DIRETTO, "S"))
        return 0;
    // Decided before the fund record is read, so this code does not depend on the fund or on the
    // 2022 ceiling.
    if (tipoContribuzione(evento, "16")) return imposta(codice, "A107");
    const bool massimale2022 = fnTestCigMassimaleUnico2022(evento) == 1;
    // Kind and ceiling together select one of four fund fields; a field left empty gives 0.
    const pds::Campo& campo = tipo == 9
                                  ? (massimale2022 ? fs::FS_CODICE_ADDIZIONALE_ORDINARIO_2022
                                                   : fs::FS_CODICE_ADDIZIONALE_ORDINARIO)
                                  : (massimale2022 ? fs::FS_CODICE_ADDIZIONALE_SOLIDARIETA_2022
                                                   : fs::FS_CODICE_ADDIZIONALE_SOLIDARIETA);
    return imposta(codice, pds::posto(fondo, campo));
}

}  // namespace kal::filing
