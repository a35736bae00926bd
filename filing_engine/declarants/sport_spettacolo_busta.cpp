#include "filing_engine/declarants/sport_spettacolo_busta.hpp"

#include <cstring>
#include <string>

#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"
#include "filing_engine/declarants/eventi_infortunio.hpp"
#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"
#include "filing_engine/declarants/sport_spettacolo_o.hpp"
#include "filing_engine/declarants/sport_spettacolo_p.hpp"
#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tp = pds::tele_p;
constexpr char LISTA_CATEGORIA_NON_COMPATIBILE = 'F';

bool pieno(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return true;
    return false;
}

}  // namespace

int sbSezioniSpettacoloDaBusta(const char* chiaveLavoratore, char* teleP, const char* parametri,
                               const char* azienda, const char* dipendente, const char* busta,
                               const char* altriDati, const char* voci) {
    if (annoParametri(parametri) < 2015) return 0;
    std::memcpy(pds::posto(teleP, tp::TP_QUALIFICA),
                pds::posto(dipendente, dp::DIP_CODICE_QUALIFICA), tp::TP_QUALIFICA.lunghezza);
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), dp::DIP_CATEGORIA.lunghezza);
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati, ab::AB_CATEGORIA), categoria);
    if (pieno(pds::posto(teleP, tp::TP_CODICE_QUALIFICA), tp::TP_CODICE_QUALIFICA.lunghezza) ||
        pds::intero(teleP, tp::TP_QUALIFICA) != 0) {
        if (fnIsCategoriaSpettacoloNonCompatibile(chiaveLavoratore, teleP, categoria) != 0) {
            const DatiLavoratoreLista dati{pds::intero(dipendente, dp::DIP_NUMERO),
                                           pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                           pds::posto(dipendente, dp::DIP_COGNOME),
                                           pds::posto(dipendente, dp::DIP_NOME)};
            fnScriviLavTmp(&dati, LISTA_CATEGORIA_NON_COMPATIBILE);
        }
        MarcatoreCategoriaSpettacolo = 'S';
    }
    if (fnIsTipoLavoratoreSportSpettacolo(chiaveLavoratore) == 0 ||
        fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 0)
        return 0;

    std::string tabella(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string seconda = tabella;
    sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
    sbAzzeraTabellaImportiSpettacolo(seconda.data(), NUMERO_VOCI_SPETTACOLO);

    // The body "0001" of the sector counts for the worker's sections when the payslip has a
    // position for it.
    const int enteSettore = fnIndiceEnteSpettacolo(busta);
    const int indiceEnte =
        enteSettore >= 0 && pds::intero(altriDati, ab::AB_PROGRESSIVI_POSIZIONE, enteSettore) != 0
            ? enteSettore
            : -1;
    sbTabellaImportiMalattiaSpettacolo(azienda, dipendente, busta, voci, enteSettore,
                                       tabella.data(), chiaveLavoratore);
    // The absences the payslip settles: its sickness, maternity and leave payslips of the month,
    // or else its injury records.
    if (pds::inizia(busta, bu::BU_MALATTIA, "S"))
        sbRaccogliEventiMalattia(azienda, dipendente, busta, tabella.data(), chiaveLavoratore);
    else if (pds::inizia(busta, bu::BU_INFORTUNIO, "S"))
        sbRaccogliEventiInfortunio(azienda, dipendente, busta, tabella.data(), chiaveLavoratore);

    if (!pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI).zero()) {
        if (const int esito = fnScriviRecordTeleS_P(tabella.data(), seconda.data(),
                                                    chiaveLavoratore, teleP, parametri, azienda,
                                                    dipendente, busta, altriDati, voci, indiceEnte);
            esito != 0)
            return esito;
    }
    if (indiceEnte >= 0)
        return fnScriviRecordTeleS_O(tabella.data(), seconda.data(), chiaveLavoratore, teleP,
                                     parametri, azienda, dipendente, busta, altriDati, voci,
                                     indiceEnte);
    return 0;
}

}  // namespace kal::filing
