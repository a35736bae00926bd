/*
 * Computes the additional contribution of one event on one payslip and posts it. The calculation
 * rules out payslips and periods where nothing is due, works out the lost pay, loads the tables
 * and finds the rate and code. Only then does it post the authorisation item, the contribution and
 * the worker's detail record. That detail buffer is shared by several steps, each adding its
 * figures before it is written at the end. The second entry point walks the employee's payslips
 * for the event's month and runs the same calculation from a callback.
 */
#include "filing_engine/cig/contributo_addizionale.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/codice_contributo_addizionale.hpp"
#include "filing_engine/cig/dettaglio_contributo_addizionale.hpp"
#include "filing_engine/cig/retribuzione_persa.hpp"
#include "filing_engine/cig/settimane_utilizzate.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cd = pds::cigcongd;
namespace dp = pds::dip;
namespace ec = pds::evcig;
namespace lf = labor::files;
namespace mt = pds::mtele;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CODICE = 4;

// Shared tables and their record kinds.
constexpr const char* TABELLA_POSIZIONI = "/usr/pag/base/inps";
constexpr int TIPO_POSIZIONE = 'A';
constexpr const char* TABELLA_CODICI = "/usr/pag/base/tabe";
constexpr int TIPO_CODICI = 54;
constexpr int RECORD_CODICI_CIG = 1;
constexpr const char* TABELLA_CONTRATTI = "/usr/pag/base/tabco";
constexpr int TIPO_CONTRATTO = '1';

namespace in = pds::inps;
namespace te = pds::tabe;
namespace fs = pds::fonsol;
namespace tc = pds::tabco;

// Week thresholds and band rates of the code table record and of the fund record.
struct Scaglioni {
    // Holds references to field descriptors, not values, so that one piece of code can read the
    // thresholds and rates from either record.
    const pds::Campo& soglia1;
    const pds::Campo& soglia2;
    const pds::Campo& aliquote;
};
constexpr Scaglioni SCAGLIONI_TABE{te::TE_SETTIMANE_1, te::TE_SETTIMANE_2, te::TE_ALIQUOTA_FASCIA};
constexpr Scaglioni SCAGLIONI_FONDO{fs::FS_SETTIMANE_1, fs::FS_SETTIMANE_2, fs::FS_ALIQUOTA_FASCIA};

// Decides whether the fund record or the code table is loaded. Later steps must ask the same
// question, because the record not chosen stays blank.
bool fondo(int tipo) {
    return tipo == 9 || tipo == 13;
}

// True when the declaration month lies in the exemption period of the event's INPS position.
bool esenteDaPosizione(const char* parametri, int ditta, const char* evento) {
    // Without a position there is nothing to look up, so the event counts as not exempt; a failed
    // read below has the same effect.
    const int numero = pds::intero(evento, ec::EC_POSIZIONE);
    if (numero == 0) return false;
    std::vector<char> posizione(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(numero, ditta, TIPO_POSIZIONE, TABELLA_POSIZIONI,
                                            posizione.data(), 1) != 1)
        return false;
    const int annoDal = pds::intero(posizione.data(), in::IN_ESENZIONE_ANNO_DAL);
    const int meseDal = pds::intero(posizione.data(), in::IN_ESENZIONE_MESE_DAL);
    const int annoAl = pds::intero(posizione.data(), in::IN_ESENZIONE_ANNO_AL);
    const int meseAl = pds::intero(posizione.data(), in::IN_ESENZIONE_MESE_AL);
    // All four parts must be filled: a period with a start but no end gives no exemption.
    if (annoDal == 0 || meseDal == 0 || annoAl == 0 || meseAl == 0) return false;
    // Year and month join into one comparable number. A period from November 2021 to February 2022
    // becomes 202111 to 202202, so January 2022 (202201) lies inside. Both end months are
    // included, and a reversed period exempts nothing.
    const int dal = annoDal * 100 + meseDal;
    const int al = annoAl * 100 + meseAl;
    const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
    return dal <= al && periodo >= dal && periodo <= al;
}

// The CIG family character and the code of the authorisation item of the event; false for a
// kind that has none.
bool voceInformativa(const char* evento, const char* tabe, char* famiglia, const char** codice) {
    // The code is handed back as a pointer: for kind 5 it leads into the code table image, which
    // must outlive its use. The outputs are set only when the result is true.
    switch (pds::intero(evento, ec::EC_TIPO)) {
        case 1:
            *famiglia = '1';
            *codice = "L039";
            return true;
        case 2:
        case 11:
            *famiglia = '2';
            *codice = "L040";
            return true;
        case 5: {
            const int sottotipo = pds::intero(evento, ec::EC_SOTTOTIPO);
            // The subtype is an index into the table field; out of range, the event simply gets no
            // authorisation item.
            if (sottotipo < 0 || sottotipo >= te::TE_DEROGA_SOTTOTIPO.ripetizioni) return false;
            *famiglia = '3';
            *codice = pds::posto(tabe, te::TE_DEROGA_SOTTOTIPO, sottotipo);
            return true;
        }
        case 9:
        case 13:
            *famiglia = '4';
            *codice = "L039";
            return true;
        default:
            return false;
    }
}

// Carries the arguments of the calculation through the untyped pointer of the payslip walk and
// brings its result back.
struct Visita {
    const char* parametri;
    const char* mtele;
    const char* azienda;
    const char* dipendente;
    const char* evento;
    // Stays at its initial 0 when no payslip reaches the calculation; otherwise it holds the
    // result of the last one calculated.
    int esito;
};

int visitaBusta(char* b, void* dati) {
    auto& v = *static_cast<Visita*>(dati);
    // For events with letter 'B' or 'I', a payslip of another INPS position is passed over with 3,
    // without touching the result. Other letters skip this comparison.
    const char origine = pds::lettera(v.evento, ec::EC_LETTERA_TIPO);
    if ((origine == 'B' || origine == 'I') &&
        pds::intero(b, bu::BU_POSIZIONE_INPS) != pds::intero(v.evento, ec::EC_POSIZIONE))
        return 3;
    // The calculation gets its own copy of the event, so the source must have at least the
    // descriptor's length in readable bytes.
    std::vector<char> copia(v.evento, v.evento + ec::tracciato.lunghezza);
    v.esito = fnCalcolaContributoAddizionale(v.parametri, v.mtele, v.azienda, v.dipendente, b,
                                             copia.data());
    return 1;
}

}  // namespace

// Returns 1 only after the contribution has been posted, and 0 from each earlier exit. Those exits
// come before the first item is posted, so a missing table cannot leave an authorisation item
// without its contribution.
int fnCalcolaContributoAddizionale(const char* parametri, const char* mtele, const char* azienda,
                                   const char* dipendente, const char* busta, const char* evento) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    const int numeroBusta = pds::intero(busta, bu::BU_NUMERO);
    // 1. An additional payslip with a number, or beside a base payslip of the company.
    if (*pds::posto(busta, bu::BU_GENERE) == 'A' &&
        (numeroBusta != 0 || fnEsisteBustaBaseAzienda(busta, ditta) == 1))
        return 0;
    // 2. Nothing is due while the INPS position is exempt.
    if (esenteDaPosizione(parametri, ditta, evento)) return 0;
    // 3. The lost pay, with its figures in the detail record.
    std::vector<char> dettaglio(static_cast<std::size_t>(LUNGHEZZA_RECORD_CIGCONG), 0);
    // Clearing comes before the lost-pay calculation, which receives this record to fill; the
    // other way round its figures would be lost.
    sbAzzeraRecordCigCongD(dettaglio.data());
    Dec retribuzionePersa;
    fnCalcolaRetribuzionePersa(parametri, azienda, dipendente, nullptr, evento, &retribuzionePersa,
                               dettaglio.data(), nullptr, 1);
    char* d = dettaglio.data();
    // The figures are rescaled in place, so this must run once: a value of 1.5 becomes 1500 here,
    // and 6.5 becomes 650 in the loop that follows.
    pds::setDec(d, cd::CCD_MENSILITA, pds::dec(d, cd::CCD_MENSILITA) * Dec::daIntero(1000));
    for (const pds::Campo* campo :
         {&cd::CCD_DIVISORE_GIORNALIERO, &cd::CCD_ORE_CIG, &cd::CCD_DIVISORI_ORARI})
        pds::setDec(d, *campo, pds::dec(d, *campo) * Dec::daIntero(100));
    // 4. The tables.
    if (retribuzionePersa.zero()) return 0;
    // The buffer serves as both key and result: type, contract and level are written into it, then
    // the read uses it.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    char* c = contratto.data();
    *pds::posto(c, tc::TC_TIPO) = static_cast<char>(TIPO_CONTRATTO);
    std::memcpy(pds::posto(c, tc::TC_CONTRATTO), pds::posto(dipendente, dp::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(c, tc::TC_LIVELLO), pds::posto(dipendente, dp::DIP_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_CONTRATTO, TABELLA_CONTRATTI,
                                            contratto.data(), 1) != 1)
        return 0;
    // This record has to be read before the qualification data, which are prepared from it. Note
    // the different conventions: this read succeeds with 0, the neighbouring ones with 1.
    std::vector<char> nuovo(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, nuovo.data(), lf::MODO_LEGGI,
                                                           ditta, 0) != 0)
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovo.data(), qualifica.data()) != 1) return 0;
    std::vector<char> tabe(LUNGHEZZA_RECORD, ' ');
    std::vector<char> recordFondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    // A fund event never needs the code table, and a CIG event never needs the fund record, so a
    // failure to read the unused one cannot stop the calculation.
    if (fondo(tipo)) {
        if (fnLeggiFondoSolidarieta(ditta, pds::intero(azienda, pds::ditte::DT_CAMPO_FONDO),
                                    pds::intero(evento, ec::EC_POSIZIONE), recordFondo.data(),
                                    busta) != 1)
            return 0;
    } else if (labor::svc4::LeggiArchivioLire_Euro(RECORD_CODICI_CIG, 0, TIPO_CODICI,
                                                   TABELLA_CODICI, tabe.data(), 1) != 1) {
        return 0;
    }
    // 5. The rate: the event's own, or the band of the weeks used.
    Dec aliquota = pds::dec(evento, ec::EC_ALIQUOTA);
    // A rate on the event settles the matter: weeks used, bands and the warning are all skipped.
    if (aliquota.zero()) {
        Dec settimane;
        fnSettimaneUtilizzate(mtele, azienda, evento, &settimane, d);
        const char* scaglioni = fondo(tipo) ? recordFondo.data() : tabe.data();
        const Scaglioni& s = fondo(tipo) ? SCAGLIONI_FONDO : SCAGLIONI_TABE;
        const int soglia1 = pds::intero(scaglioni, s.soglia1);
        const int soglia2 = pds::intero(scaglioni, s.soglia2);
        // Reaching a threshold is not passing it. With thresholds of 52 and 104, for instance, 52
        // weeks stay in band 0, 53 and 104 fall in band 1, and 105 in band 2. The higher threshold
        // is tested first, since weeks above it are above the lower one too.
        int fascia = 0;
        if (settimane > Dec::daIntero(soglia2))
            fascia = 2;
        else if (settimane > Dec::daIntero(soglia1))
            fascia = 1;
        // Contribution type "54" starts from band 1: with few weeks band 0 becomes 1, while band 2
        // is kept. Fund events are not affected.
        if (!fondo(tipo) && pds::inizia(evento, ec::EC_TIPO_CONTRIBUZIONE, "54") && fascia < 1)
            fascia = 1;
        aliquota = pds::dec(scaglioni, s.aliquote, fascia);
        // Worked out from the weeks and not from the band, so an event lifted to band 1 only by
        // its type "54" raises no warning. A threshold of 0 is ignored here.
        const bool oltreSoglia = (soglia1 != 0 && settimane > Dec::daIntero(soglia1)) ||
                                 (soglia2 != 0 && settimane > Dec::daIntero(soglia2));
        if (oltreSoglia) {
            // A solidarity fund's warning names the fund (its code at 1), whose weeks are meant.
            const DatiLavoratoreLista lavoratore{
                fondo(tipo) ? pds::intero(recordFondo.data(), fs::FS_CODICE)
                            : pds::intero(evento, ec::EC_DIPENDENTE),
                pds::posto(mtele, mt::MT_LAVORATORE), pds::posto(mtele, mt::MT_COGNOME),
                pds::posto(mtele, mt::MT_NOME)};
            // Written before the code is known, so the worker can be listed even when the
            // calculation then ends with 0.
            fnScriviLavTmp(&lavoratore, fondo(tipo) ? 'J' : 'I');
        }
    }
    // 6. The code, only for the payslip numbered 0.
    char codice[LUNGHEZZA_CODICE];
    // Blank from the start, because a numbered payslip skips the lookup; it then leaves at the
    // next test with nothing posted.
    std::memset(codice, ' ', sizeof codice);
    int conCodice = 0;
    if (numeroBusta == 0)
        conCodice = fondo(tipo)
                        ? fnCodiceContributoAddizionaleFondo(evento, recordFondo.data(), codice)
                        : fnCodiceContributoAddizionaleCig(evento, azienda, tabe.data(),
                                                           contratto.data(), codice);
    // The rate is tested again because the chosen band of the table may itself hold zero.
    if (conCodice != 1 || aliquota.zero()) return 0;
    // 7. The authorisation item.
    VociEventoCig voci{parametri, mtele, qualifica.data(), evento, ' ', 0};
    char famiglia = ' ';
    const char* codiceInformativo = nullptr;
    // Without this item the family stays blank and the link stays 0, and the contribution is still
    // posted.
    if (pds::inizia(evento, ec::EC_PAGAMENTO_DIRETTO, "S") &&
        voceInformativa(evento, tabe.data(), &famiglia, &codiceInformativo)) {
        voci.famiglia = famiglia;
        // Posted with a zero amount, and before the contribution: the link passed by address here
        // belongs to the same structure that the contribution is posted from.
        fnPostaVoceEventoCig(voci, codiceInformativo, Dec{}, true, false, &voci.collegamento);
    }
    // 8. The contribution, tied to the authorisation item in tele_cig.
    const Dec contributo = fnQuotaPercentualePositiva(retribuzionePersa, aliquota);
    fnPostaVoceEventoCig(voci, codice, contributo, false, true);
    // 9. The detail of the worker under the authorisation.
    sbImpostaRecordCigCongD(d, mtele, evento, retribuzionePersa, aliquota, contributo);
    // Comes last because the record needs the lost pay, the rate and the contribution in their
    // final form.
    fnScriviCigCongD(ditta, d);
    return 1;
}

// Looks up the payslips by the year and month of the event, not those of the run parameters. The
// payslip passed in supplies only the employee number; the calculation runs on the payslips that
// the walk hands to the callback.
int fnElaboraEventoContributoAddizionale(const char* parametri, const char* mtele,
                                         const char* azienda, const char* dipendente,
                                         const char* busta, const char* evento) {
    Visita v{parametri, mtele, azienda, dipendente, evento, 0};
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int mese = pds::intero(evento, ec::EC_MESE);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    // The structure is passed by address and lives on this stack frame, so the result can be read
    // as soon as the walk returns.
    lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso.c_str(), pds::intero(evento, ec::EC_ANNO),
                                               mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
                                               mese, ' ', 0, 0, visitaBusta, &v);
    return v.esito;
}

}  // namespace kal::filing
