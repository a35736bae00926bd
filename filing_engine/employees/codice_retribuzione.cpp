#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace dp = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;

constexpr int ANNO_CALENDARIO_SPETTACOLO = 2015;

bool codiceUguale(const char* teleR, std::string_view codice) {
    return pds::testo(teleR, tr::TR_CODICE_RETRIBUZIONE) == codice;
}
void impostaCodice(char* teleR, std::string_view codice) {
    pds::setTesto(teleR, tr::TR_CODICE_RETRIBUZIONE, codice);
}

bool imponibileZero(const char* teleR) {
    return pds::dec(teleR, tr::TR_IMPONIBILE).zero();
}

bool haSettimanaDiTipo(const char* teleR, std::string_view tipi) {
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        if (tipi.find(*pds::posto(teleR, tr::TR_SETTIMANA_TIPO, n)) != std::string_view::npos)
            return true;
    return false;
}

// The month's base payslip: kind 'B' without a later base payslip of the employee in the month,
// or kind 'A' while the company holds no base payslip of the month.
bool isBustaBaseDelMese(const char* parametri, const char* mtele, const char* busta) {
    const int azienda = aziendaParametri(parametri);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere == 'B') return fnEsisteBustaBasePrecedente(parametri, busta, azienda, mtele) == 0;
    if (genere == 'A') return fnEsisteBustaBaseAzienda(busta, azienda) == 0;
    return false;
}

// Sets the Covid code of the payslip's event letter ('E' or 'S'): the "..01" code when the
// payslip carries a suspension pay item, else the "..00" code for a base payslip without pay.
void impostaCodiceCovid(char* teleR, char lettera, bool conVoceSospensione, bool baseSenzaPaga) {
    const std::string_view conVoce = lettera == 'E' ? "E001" : "S001";
    const std::string_view senzaVoce = lettera == 'E' ? "E000" : "S000";
    if (conVoceSospensione)
        impostaCodice(teleR, conVoce);
    else if (!codiceUguale(teleR, conVoce) && baseSenzaPaga)
        impostaCodice(teleR, senzaVoce);
}

}  // namespace

int fnImpostaCodiceNR00(const char* parametri, const char* mtele, char* teleR,
                        const char* /*datiDipendente*/, const char* busta, const char* dipendente) {
    const bool base = isBustaBaseDelMese(parametri, mtele, busta);
    const char genere = *pds::posto(busta, bu::BU_GENERE);

    if (base && imponibileZero(teleR) && !codiceUguale(teleR, "CS01")) {
        std::vector<char> teleP(LUNGHEZZA_RECORD, 0);
        if (fnAccessoRecordTeleP(aziendaParametri(parametri), mtele, teleP.data(),
                                 pds::posto(mtele, pds::mtele::MT_TIPO)[1], ACCESSO_LEGGI) == 0) {
            bool senzaImporti = true;
            // The amounts that mean pay of the month: the taxable amount and the three
            // entertainment bases.
            if (!pds::dec(teleP.data(), tp::TP_IMPONIBILE).zero()) senzaImporti = false;
            for (int i = 0; i < tp::TP_IMPONIBILE_SPETTACOLO.ripetizioni; ++i)
                if (!pds::dec(teleP.data(), tp::TP_IMPONIBILE_SPETTACOLO, i).zero())
                    senzaImporti = false;
            if (senzaImporti) {
                impostaCodice(teleR, "NR00");
                if (!haSettimanaDiTipo(teleR, "X2")) {
                    pds::setIntero(teleR, tr::TR_GIORNI_RETRIBUITI, 0);
                    pds::setIntero(teleR, tr::TR_SETTIMANE, 0);
                    pds::setIntero(teleR, tr::TR_GIORNI_PAGATI, 0);
                    pds::setDec(teleR, tr::TR_IMPORTO_SPETTACOLO, core::Dec{});
                }
            }
        }
    }

    // The relationship state of the payslip.
    if (*pds::posto(busta, bu::BU_STATO_RAPPORTO) == '2') {
        bool conVoceSospensione = false;
        if (genere == 'A') {
            std::vector<char> voci(LUNGHEZZA_RECORD, 0);
            conVoceSospensione =
                labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), 1, 0) == 0 &&
                fnVociBustaConClasse(voci.data(), "RETSOS") == 1;
        }
        const char lettera = *pds::posto(busta, bu::BU_LETTERA_EVENTO);
        if (lettera == 'E' || lettera == 'S')
            impostaCodiceCovid(teleR, lettera, conVoceSospensione,
                               base && genere == 'B' && imponibileZero(teleR));
        if (codiceUguale(teleR, "E000") || codiceUguale(teleR, "E001") ||
            codiceUguale(teleR, "S000") || codiceUguale(teleR, "S001")) {
            for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
                if (pds::intero(teleR, tr::TR_SETTIMANA_NUMERO, n) != 0)
                    sbAzzeraSettimana(teleR, n);
        }
    }

    if (fnIsDataCessazioneAnteriorePeriodo(parametri, dipendente) == 1)
        impostaCodice(teleR, "NFOR");
    else if (codiceUguale(teleR, "NFOR"))
        impostaCodice(teleR, "    ");

    return fnImpostaCodiceDR00(parametri, mtele, teleR, busta, dipendente);
}

int fnImpostaCodiceDR00(const char* parametri, const char* mtele, char* teleR, const char* busta,
                        const char* dipendente) {
    if (fnPeriodoDaPersonalizzazioneStudio(parametri) != 1) return 0;
    if (!isBustaBaseDelMese(parametri, mtele, busta)) return 0;
    const char tipo = fnCodificaTipoRapportoPT_FT(busta, dipendente, aziendaParametri(parametri));
    if (tipo != 'V' && tipo != 'M') return 0;
    if (!pds::dec(dipendente, dp::DIP_ORE_SETTIMANALI).zero()) return 0;
    if (annoParametri(parametri) < ANNO_CALENDARIO_SPETTACOLO ||
        fnIsTipoLavoratoreSportSpettacolo(mtele) == 0) {
        if (haSettimanaDiTipo(teleR, "12X")) return 0;
    } else if (fnCalendarioAcConCopertura(parametri, teleR) == 1) {
        // From 2015 a sports or entertainment worker's weeks are his daily calendar's days.
        return 0;
    }
    impostaCodice(teleR, "DR00");
    return 1;
}

}  // namespace kal::filing
