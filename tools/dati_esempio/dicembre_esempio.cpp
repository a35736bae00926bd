#include "tools/dati_esempio/dicembre_esempio.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/interfaccia/riporto_busta_numerica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/addizionali_2023.hpp"
#include "tools/dati_esempio/addizionali_2024.hpp"
#include "tools/dati_esempio/assistenza_fiscale_2024.hpp"
#include "tools/dati_esempio/azienda_presenze.hpp"
#include "tools/dati_esempio/buste_esempio.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;

// The month the company's own sample sheet holds for all its clerks.
constexpr int MESE_FOGLIO_DITTA = 3;
constexpr int ORE_GIORNO = 8;
// The public holidays' events in the attendance event table: a holiday on a working day, and a
// holiday on a Sunday with the pay item of its further day's pay.
constexpr int EVENTO_FESTIVITA = 60;
constexpr int EVENTO_FESTIVITA_DOMENICA = 61;
constexpr int VOCE_FESTIVITA_DOMENICA = 66;
constexpr const char* NOMI_GIORNI[] = {"LUN", "MAR", "MER", "GIO", "VEN", "SAB", "DOM"};

bool lavorativo(int mese, int giorno) {
    const int settimana = core::giornoSettimana(core::numeroGiorno(ANNO_IMPIEGATA, mese, giorno));
    return settimana <= 5 && !festivoInfrasettimanale2024(mese, giorno);
}

Record giornoFoglio(int mese, int giorno) {
    namespace pr = pds::pres;
    Record r(pr::tracciato);
    r.setTesto(pr::PR_TIPO, "A");
    r.setIntero(pr::PR_ANNO, ANNO_IMPIEGATA);
    r.setIntero(pr::PR_MESE, mese);
    r.setIntero(pr::PR_GIORNO, giorno);
    r.setIntero(pr::PR_DIPENDENTE, DIPENDENTE_IMPIEGATA);
    const int settimana = core::giornoSettimana(core::numeroGiorno(ANNO_IMPIEGATA, mese, giorno));
    r.setTesto(pr::PR_GIORNO_SETTIMANA, NOMI_GIORNI[settimana - 1]);
    const bool lavora = lavorativo(mese, giorno);
    // A public holiday on a working day is a day of her timetable, not worked: the holiday
    // event takes its eight hours.
    r.setTesto(pr::PR_FESTIVO, settimana <= 5 ? "N" : "S");
    r.setDec(pr::PR_ORE, Dec::daIntero(lavora ? ORE_GIORNO : 0));
    const int evento = settimana <= 5 && !lavora             ? EVENTO_FESTIVITA
                       : festivoDomenicale2024(mese, giorno) ? EVENTO_FESTIVITA_DOMENICA
                                                             : 0;
    if (evento != 0) {
        r.setDec(pr::PR_ORE_EVENTO, Dec::daIntero(ORE_GIORNO), 0);
        r.setIntero(pr::PR_EVENTO, evento, 0);
        r.setTesto(pr::PR_MARCA_EVENTO, "FES", 0);
    }
    return r;
}

Record riepilogoMese(int mese) {
    namespace rp = pds::ripres;
    Record r(rp::tracciato);
    r.setTesto(rp::RP_TIPO, "R");
    r.setIntero(rp::RP_ANNO, ANNO_IMPIEGATA);
    r.setIntero(rp::RP_MESE, mese);
    r.setIntero(rp::RP_DIPENDENTE, DIPENDENTE_IMPIEGATA);
    r.setIntero(rp::RP_CODICE_ORARIO, ORARIO_CINQUE_GIORNI);
    int ore = 0;
    for (int g = 1; g <= core::giorniNelMese(ANNO_IMPIEGATA, mese); ++g)
        ore += lavorativo(mese, g) ? ORE_GIORNO : 0;
    r.setDec(rp::RP_ORE_LAVORATE, Dec::daIntero(ore));
    return r;
}

// A public holiday of the event table, paid by the company: on a working day a day of the
// month's pay, neither an absence nor a further pay item; on a Sunday (`voce`) the pay item of
// the further day's pay.
Record eventoFestivita(int codice, int voce) {
    namespace ev = pds::eventi;
    Record r(ev::tracciato);
    r.setTesto(ev::EV_TIPO, "A");
    r.setIntero(ev::EV_CODICE, codice);
    r.setTesto(ev::EV_MARCA, "FES");
    r.setTesto(ev::EV_PAGATO_AZIENDA, "S");
    if (voce != 0) r.setIntero(ev::EV_CAUSALE, voce);
    return r;
}

// A holiday on a Sunday gives whoever is paid by the month a further day's pay, 1/26 of the
// month's: a day of the event at the whole daily pay (the base pay, the cost-of-living
// allowance, the superminimum, the seniority steps and the fixed items), taxed, liable to
// contributions and to the severance-pay accrual.
Record voceFestivitaDomenica() {
    namespace ca = pds::causa;
    Record v(ca::tracciato);
    v.setTesto(ca::CA_TIPO, " ");
    v.setIntero(ca::CA_CODICE, VOCE_FESTIVITA_DOMENICA);
    v.setTesto(ca::CA_DESCRIZIONE, "Festivita' cadente di domenica");
    v.setTesto(ca::CA_TIPO_CALCOLO, "N");
    v.setTesto(ca::CA_SEGNO, "+");
    v.setTesto(ca::CA_UNITA, "G");
    v.setTesto(ca::CA_CODICE_FISCALE, "1");
    v.setTesto(ca::CA_ASSOGGETTAMENTO, "1");
    v.setTesto(ca::CA_CODICE_TFR, "1");
    v.setTesto(ca::CA_GRUPPO, "0");
    // The quantity is the sheet's.
    v.setTesto(ca::CA_ESPOSIZIONE, "0");
    v.setTesto(ca::CA_TIPO_BUSTA, "2");
    for (int i = 0; i < ca::CA_PERCENTUALE.ripetizioni; ++i)
        v.setDec(ca::CA_PERCENTUALE, Dec::daIntero(100), i);
    v.setTesto(ca::CA_TIPO_VALORIZZAZIONE, "0");
    v.setTesto(ca::CA_CATEGORIA, "0");
    return v;
}

// The company pays the 13th month with the base payslip of December, the last month of its
// accrual year; her 13th accrues by the month, one twelfth a month worked.
int tredicesimaInBustaDiDicembre() {
    {
        namespace di = pds::dip;
        isam::ArchivioAperto dip("/usr/pag/0002/dip", 'u', 'm');
        if (!dip) return 1;
        std::string r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        bool trovata = false;
        for (int rc = dip.leggiPrimo(r); rc == 0 && !trovata; rc = dip.leggiSuccessivo(r)) {
            if (pds::lettera(r.data(), di::DIP_TIPO) != 'A' ||
                pds::intero(r.data(), di::DIP_NUMERO) != DIPENDENTE_IMPIEGATA)
                continue;
            pds::setLettera(r.data(), di::DIP_TIPO_TREDICESIMA, 'M');
            if (dip.riscrivi(r) != 0) return 1;
            trovata = true;
        }
        if (!trovata) return 1;
    }
    namespace dt = pds::ditte;
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'm');
    if (!ditte) return 1;
    Record chiave(dt::tracciato);
    chiave.setTesto(dt::DT_TIPO, "A");
    chiave.setIntero(dt::DT_DITTA, DITTA_IMPIEGATA);
    std::vector<char> r(static_cast<std::size_t>(ditte.lunghezzaRecord()), 0);
    std::memcpy(r.data(), chiave.dati(), std::min(r.size(), chiave.immagine().size()));
    if (ditte.leggiEsatto(r) != 0) return 1;
    pds::setLettera(r.data(), dt::DT_TREDICESIMA_IN_BUSTA, 'B');
    pds::setIntero(r.data(), dt::DT_FINE_MATURAZIONE_13, 12);
    // The year-end adjustment of a base payslip takes the payslip's own income and days with
    // the year's posted on the numeric card.
    pds::setLettera(r.data(), dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
    return ditte.riscrivi(r) == 0 ? 0 : 1;
}

int aggiungi(const std::string& logico, const std::vector<Record>& record) {
    generatore::Scrittore s(logico);
    for (const Record& r : record)
        if (!s.aggiungi(r)) break;
    return s.esito();
}

}  // namespace

bool festivoInfrasettimanale2024(int mese, int giorno) {
    // New Year's Day (Monday), Easter Monday (1 April), Liberation Day (Thursday 25 April),
    // Labour Day (Wednesday 1 May), the Assumption (Thursday 15 August), All Saints (Friday 1
    // November), Christmas and St Stephen's (Wednesday and Thursday). Epiphany, Republic Day,
    // Rome's patron saints (29 June) and the Immaculate Conception fall on a Saturday or Sunday.
    static constexpr int FESTIVI[][2] = {{1, 1},  {4, 1},  {4, 25},  {5, 1},
                                         {8, 15}, {11, 1}, {12, 25}, {12, 26}};
    for (const auto& f : FESTIVI)
        if (f[0] == mese && f[1] == giorno) return true;
    return false;
}

bool festivoDomenicale2024(int mese, int giorno) {
    // Republic Day (2 June) and the Immaculate Conception (8 December) fall on a Sunday; the
    // national day of 4 November, no longer a holiday, is kept on the first Sunday of November
    // (3 November) and paid as a holiday falling on a Sunday.
    static constexpr int FESTIVI[][2] = {{6, 2}, {11, 3}, {12, 8}};
    for (const auto& f : FESTIVI)
        if (f[0] == mese && f[1] == giorno) return true;
    return false;
}

int scriviAnnoImpiegata2024() {
    std::vector<Record> foglio, riepiloghi;
    for (int mese = 1; mese <= 12; ++mese) {
        if (mese == MESE_FOGLIO_DITTA) continue;
        for (int g = 1; g <= core::giorniNelMese(ANNO_IMPIEGATA, mese); ++g)
            foglio.push_back(giornoFoglio(mese, g));
        riepiloghi.push_back(riepilogoMese(mese));
    }
    int esito = aggiungi("/usr/pag/base/eventi",
                         {eventoFestivita(EVENTO_FESTIVITA, 0),
                          eventoFestivita(EVENTO_FESTIVITA_DOMENICA, VOCE_FESTIVITA_DOMENICA)});
    esito |= aggiungi("/usr/pag/base/causa", {voceFestivitaDomenica()});
    esito |= aggiungi("/usr/pag/0002/pres", foglio);
    esito |= aggiungi("/usr/pag/0002/ripres", riepiloghi);
    esito |= tredicesimaInBustaDiDicembre();
    esito |= scriviAddizionali2023();
    esito |= scriviAddizionaleRegionale2024();
    esito |= scriviAssistenzaFiscaleImpiegata2024();
    return esito == 0 ? 0 : 1;
}

int riportaMeseImpiegataSuNumerica(int mese) {
    return riportaBusteMeseSuNumerica(DITTA_IMPIEGATA, DIPENDENTE_IMPIEGATA, ANNO_IMPIEGATA, mese);
}

}  // namespace kal::strumenti
