#include "filing_engine/declarants/sport_spettacolo_busta.hpp"

#include <cstring>
#include <string>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/eventi_infortunio.hpp"
#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"
#include "filing_engine/declarants/sport_spettacolo_o.hpp"
#include "filing_engine/declarants/sport_spettacolo_p.hpp"
#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
constexpr int DIP_323 = 323;
constexpr int DIP_CATEGORIA = 618;
constexpr int AD_CATEGORIA = 508;
constexpr int AD_POSIZIONI_ENTI = 394;
constexpr int BU_MALATTIE = 119;
constexpr int BU_INFORTUNI = 199;
constexpr int TP_CODICE_1280 = 1280;
constexpr int TP_1282 = 1282;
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
    std::memcpy(teleP + TP_1282, dipendente + DIP_323, 2);
    char categoria[2];
    std::memcpy(categoria, dipendente + DIP_CATEGORIA, 2);
    sbCodiceOPredefinito(dipendente + DIP_CATEGORIA, altriDati + AD_CATEGORIA, categoria);
    if (pieno(teleP + TP_CODICE_1280, 2) || core::caricaInt16(teleP + TP_1282) != 0) {
        if (fnIsCategoriaSpettacoloNonCompatibile(chiaveLavoratore, teleP, categoria) != 0) {
            const DatiLavoratoreLista dati{campi::intero(dipendente, dp::DIP_NUMERO.offset),
                                           dipendente + dp::DIP_CODICE_LAVORATORE.offset,
                                           dipendente + dp::DIP_COGNOME.offset,
                                           dipendente + dp::DIP_NOME.offset};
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
        enteSettore >= 0 && core::caricaInt16(altriDati + AD_POSIZIONI_ENTI + 2 * enteSettore) != 0
            ? enteSettore
            : -1;
    sbTabellaImportiMalattiaSpettacolo(azienda, dipendente, busta, voci, enteSettore,
                                       tabella.data(), chiaveLavoratore);
    if (busta[BU_MALATTIE] != 'S' && busta[BU_INFORTUNI] == 'S')
        sbRaccogliEventiInfortunio(azienda, dipendente, busta, tabella.data(), chiaveLavoratore);

    if (!campi::decimale(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI.offset).zero()) {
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
