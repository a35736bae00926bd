#include "payslip_engine/contributi/imponibile_inail.hpp"

#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/tabella_inail.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

constexpr int CAMPO = CAMPO_LOG_IMPONIBILE_INAIL;
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

LogCalcoliArg campo(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// A 7-byte decimal of the computation, with the room the logged steps write into.
struct Valore {
    char v[7] = {};
    Valore() { Dec{}.salva(v, 7); }
    explicit Valore(const Dec& d) { d.salva(v, 7); }
    Dec dec() const { return Dec::carica(v, 7); }
};

// The statements of the payslip in one archive: read from its key forward while year,
// employee, month and kind stay the payslip's; those whose owner key is the payslip are visited.
// False when the archive cannot be opened.
template <typename Visita>
bool prospettiDellaBusta(const char* archivio, const char* busta, char genere, Visita visita) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, genere);
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese ||
            pds::lettera(r.data(), bu::BU_GENERE) != genere)
            break;
        if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), busta, 10) != 0) continue;
        visita(r.data());
    }
    return true;
}

// The rows of the paid hours that always count, by the beginning of their personalisation.
constexpr const char* SEMPRE_RETRIBUITE[] = {
    "SUPSOS", "DOSAN",  "DOSAH",  "ALCIN",  "LASTR2", "MAGST",  "STRSOS", "CAREIF",
    "CARRIM", "CAREN",  "HHLINF", "GGLINF", "HHLMAL", "GGLMAL", "MCAREN"};

bool sempreRetribuita(const char* riga) {
    const char* p = pds::posto(riga, rcb::RCB_PERSONALIZZAZIONE);
    for (const char* s : SEMPRE_RETRIBUITE)
        if (std::memcmp(p, s, std::strlen(s)) == 0) return true;
    return false;
}

// The wage-supplement, solidarity and leave items whose attendance hours are paid hours of the
// INAIL base, by the beginning of their personalisation.
constexpr const char* EVENTI_RETRIBUITI[] = {"CIGOR", "CIGOS", "CIGSS",  "CIGST",  "CIGDE",
                                             "CIGDR", "CIGFI", "CGSFI",  "CGDFI",  "ASSCI",
                                             "CONOR", "CDVV",  "CIGOIA", "CIGSIA", "SOLID"};

bool inizia(const char* definizione, const char* const* elenco, std::size_t quanti) {
    const char* p = pds::posto(definizione, pds::causa::CA_CLASSE);
    for (std::size_t i = 0; i < quanti; ++i)
        if (std::memcmp(p, elenco[i], std::strlen(elenco[i])) == 0) return true;
    return false;
}

// Whether one of the event's six pay items pays its hours as time worked.
bool eventoComeLavoro(EventiFoglio& eventi, const char* evento) {
    namespace ev = pds::eventi;
    if (const char* d = eventi.causale(pds::intero(evento, ev::EV_CAUSALE));
        d != nullptr && pds::lettera(d, pds::causa::CA_RETRIBUITA_COME_LAVORO) == 'S')
        return true;
    for (int i = 0; i < ev::EV_CAUSALI.ripetizioni; ++i) {
        const char* d = eventi.causale(pds::intero(evento, ev::EV_CAUSALI, i));
        if (d != nullptr && pds::lettera(d, pds::causa::CA_RETRIBUITA_COME_LAVORO) == 'S')
            return true;
    }
    return false;
}

// The number of months of pay: twelve, one more for each additional month pay that both the
// company and the employee have.
int mensilita(const CalcoloBustaContext* ctx) {
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    int mesi = 12;
    if (pds::lettera(d, dt::DT_TREDICESIMA) == 'S' && pds::lettera(a, dip::DIP_TREDICESIMA) == 'S')
        ++mesi;
    if (pds::lettera(d, dt::DT_QUATTORDICESIMA) == 'S' &&
        pds::lettera(a, dip::DIP_QUATTORDICESIMA) == 'S')
        ++mesi;
    if (pds::lettera(d, dt::DT_QUINDICESIMA) == 'S' &&
        pds::lettera(a, dip::DIP_QUINDICESIMA) == 'S')
        ++mesi;
    if (pds::lettera(d, dt::DT_SEDICESIMA) == 'S' && pds::lettera(a, dip::DIP_SEDICESIMA) == 'S')
        ++mesi;
    return mesi;
}

}  // namespace

int fnGiorniProspettoInfortunio(CalcoloBustaContext* ctx, const char* busta,
                                const char* calendario, int conGiorniS, int* giorni) {
    *giorni = 0;
    int totale = 0;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->tabelle.meseVistaCalendario;
    const bool letto = prospettiDellaBusta("infor", busta, 'I', [&](const char* r) {
        totale += pds::intero(r, inf::IF_GIORNI_ANTICIPO);
        for (int p = 0; p < inf::IF_INIZIO_PERIODO_EVENTO.ripetizioni; ++p) {
            const int32_t dal = pds::data(r, inf::IF_INIZIO_PERIODO_EVENTO, p);
            const int32_t al = pds::data(r, inf::IF_FINE_PERIODO_EVENTO, p);
            if (dal <= 0 || al < dal) continue;
            for (int32_t d = dal; d <= al; ++d) {
                const core::DataCivile c = core::dataDaNumero(d);
                if (c.anno != anno || c.mese != mese) continue;
                char t = ' ';
                fnTipoGiornoOrario(ctx, c.giorno, &t, calendario);
                if (t == 'D' || t == 'E' || (conGiorniS != 0 && t == 'S')) --totale;
            }
        }
    });
    if (!letto) return -1;
    *giorni = totale;
    return 0;
}

int fnGiorniProspettoMaternita(const char* busta, int* giorni) {
    *giorni = 0;
    int totale = 0;
    const bool letto = prospettiDellaBusta("buste", busta, 'N', [&](const char* r) {
        if (pds::lettera(r, bu::BU_TIPO_EVENTO_M) == '2')
            totale += pds::intero(r, bu::BU_N_GIORNI_PROSPETTO);
    });
    if (!letto) return -1;
    *giorni = totale;
    return 0;
}

void sbImportiProspettiMalattia(const char* busta, char* importo) {
    Dec totale;
    prospettiDellaBusta("buste", busta, 'M', [&](const char* r) {
        for (int i = 0; i < bu::BU_M_IMPORTI_PROSPETTO.ripetizioni; ++i)
            totale = totale + pds::dec(r, bu::BU_M_IMPORTI_PROSPETTO, i);
    });
    totale.salva(importo, 7);
}

int fnOreRetribuiteINAIL(CalcoloBustaContext* ctx, char* busta, const char* calendario,
                         char* ore) {
    Dec{}.salva(ore, 7);
    calclog::begin_trans_log(fnLogCalcoliContesto(ctx), CAMPO);
    movebyte_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), busta,
                 campo(bu::BU_GG_ORE_RETRIBUITE), 7);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    Dec daCausali;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n) {
        const char* r = riga(ctx, n);
        const bool presa =
            sempreRetribuita(r) ||
            (pds::lettera(r, rcb::RCB_CATEGORIA) != '4' &&
             (pds::lettera(r, rcb::RCB_CLASSE_ASSENZA) == '1' ||
              pds::lettera(r, rcb::RCB_CLASSE_ASSENZA) == '3' ||
              pds::lettera(r, rcb::RCB_BYTE_213) == 'F'));
        if (!presa) continue;
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        daCausali = daCausali + (pds::lettera(r, rcb::RCB_UNITA) == 'G' ? quantita * oreGiorno
                                                                         : quantita);
    }
    Valore causali(daCausali);
    piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), causali.v,
                testo("Totale Ore da Causali"), ore, testo("Totale ore retribuite"));
    const bool malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    if (malattia || pds::lettera(busta, bu::BU_INFORTUNIO) == 'S') {
        const bool conS = ctx->calendarioConGiorniS == 1;
        int giorni = 0;
        fnGiorniProspettoInfortunio(ctx, busta, calendario, conS ? 1 : 0, &giorni);
        Valore infortunio(Dec::daIntero(giorni) * oreGiorno);
        piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), infortunio.v,
                    testo("Totale integrazione da prospetto infortunio"), ore,
                    testo("Totale ore retribuite"));
        Valore importi;
        sbImportiProspettiMalattia(busta, importi.v);
        piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), importi.v,
                    testo("Totale integrazione dai prospetti malattia"), ore,
                    testo("Totale ore retribuite"));
        fnGiorniProspettoMaternita(busta, &giorni);
        Valore maternita(Dec::daIntero(giorni) * oreGiorno);
        piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), maternita.v,
                    testo("Totale integrazione dal prospetto maternit\xe0"), ore,
                    testo("Totale ore retribuite"));
    }
    return 0;
}

int fnOreRetribuiteINAILPresenze(CalcoloBustaContext* ctx, char* busta, char* ore) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    Dec{}.salva(ore, 7);
    FoglioPresenzeDipendente foglio(pds::intero(busta, bu::BU_DIPENDENTE));
    if (!foglio) return -1;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int giorniMese = core::giorniNelMese(anno, mese);
    const auto giornoPeriodo = [&](const pds::Campo& c, int altrimenti) {
        const int g = core::dataDaNumero(pds::data(busta, c)).giorno;
        return g >= 1 && g <= giorniMese ? g : altrimenti;
    };
    const int32_t inizio = core::numeroGiorno(anno, mese, giornoPeriodo(bu::BU_PERIODO_INIZIO, 1));
    const int32_t fine =
        core::numeroGiorno(anno, mese, giornoPeriodo(bu::BU_PERIODO_FINE, giorniMese));
    // Whole weeks, Sunday to Saturday, around the period: a week's other absences are paid hours
    // only when the week was also worked.
    int32_t dal = inizio;
    while (core::giornoSettimana(dal) != 7)
        --dal;
    int32_t al = fine;
    while (core::giornoSettimana(al) != 6)
        ++al;

    EventiFoglio eventi;
    Dec ordinarie, daEventi, settimana, altriSettimana;
    for (int32_t d = dal; d <= al; ++d) {
        const int giornoSettimana = core::giornoSettimana(d);
        if (giornoSettimana == 7) settimana = altriSettimana = Dec{};
        const bool nelPeriodo = d >= inizio && d <= fine;
        if (const char* r = foglio.giorno(d); r != nullptr) {
            Dec lavorate = pds::dec(r, pr::PR_ORE);
            for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
                const char* e = eventi.evento(pds::intero(r, pr::PR_EVENTO, k));
                if (e == nullptr) continue;
                const Dec oreEvento = pds::dec(r, pr::PR_ORE_EVENTO, k);
                if (eventoComeLavoro(eventi, e)) {
                    lavorate = lavorate + oreEvento;
                    continue;
                }
                const std::string_view classe = pds::testo(e, ev::EV_MARCA);
                const char* voce = eventi.causale(pds::intero(e, ev::EV_CAUSALE));
                if (classe == "MAF" || classe == "SMW" || voce == nullptr || !nelPeriodo) continue;
                if (inizia(voce, EVENTI_RETRIBUITI, std::size(EVENTI_RETRIBUITI)))
                    daEventi = daEventi + oreEvento;
                else
                    altriSettimana = altriSettimana + oreEvento;
            }
            settimana = settimana + lavorate;
            if (nelPeriodo) ordinarie = ordinarie + lavorate;
        }
        if (giornoSettimana == 6 && !settimana.zero() && !altriSettimana.zero())
            daEventi = daEventi + altriSettimana;
    }

    calclog::begin_trans_log(fnLogCalcoliContesto(ctx), CAMPO);
    if (!ordinarie.zero()) {
        Valore v(ordinarie);
        piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), v.v,
                    testo("Ore ordinarie presenze"), ore, testo("Totale ore retribuite"));
    }
    if (!daEventi.zero()) {
        Valore v(daEventi);
        piu_dec_log(ctx, CAMPO, "&", ore, testo("Totale ore retribuite"), v.v,
                    testo("Ore da eventi"), ore, testo("Totale ore retribuite"));
    }
    return 0;
}

int fnLeggiLivelloContratto(const CalcoloBustaContext* ctx, char* record) {
    namespace tl = pds::tabcoliv;
    const char* a = ctx->anagraficaDipendente;
    isam::ArchivioAperto archivio("/usr/pag/base/tabcoliv", 'r', 'm');
    if (!archivio) return 0;
    const std::span<char> r(record, static_cast<std::size_t>(archivio.lunghezzaRecord()));
    pds::recordVuoto(tl::tracciato, record);
    pds::setLettera(record, tl::TL_TIPO, '2');
    pds::setIntero(record, tl::TL_CONTRATTO, pds::intero(a, dip::DIP_CONTRATTO));
    pds::setLettera(record, tl::TL_VARIANTE, pds::lettera(a, dip::DIP_LIVELLO));
    pds::setLettera(record, tl::TL_GENERE, 'N');
    pds::setIntero(record, tl::TL_PROGRESSIVO, pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO));
    return archivio.leggiEsatto(r) == 0 ? 1 : 0;
}

void fnPagaOrariaMenoLivello(const CalcoloBustaContext* ctx, char* paga) {
    std::vector<char> livello(DIMENSIONE_RECORD, 0);
    if (fnLeggiLivelloContratto(ctx, livello.data()) != 1) return;
    (Dec::carica(paga, 7) - pds::dec(livello.data(), pds::tabcoliv::TL_RIDUZIONE_PAGA_ORARIA))
        .salva(paga, 7);
}

void sbImponibileINAILOrario(CalcoloBustaContext* ctx, char* busta, char* risultato) {
    const char* anagrafica = ctx->anagraficaDipendente;
    // 1. The general table must exist; the contract gives the weekly hours.
    std::vector<char> generale(DIMENSIONE_RECORD, ' ');
    if (fnLeggiTabellaBusta(1, 0, '1', ARCHIVIO_TABE, generale.data(), 1) != 1) return;
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) != 1) return;
    const Dec oreSettimana = pds::dec(contratto.data(), tc::TC_ORE_SETTIMANALI);

    // 2. The INAIL minimum hourly rate: six minimum days over the contract's weekly hours.
    Dec minima;
    std::vector<char> tinail(static_cast<std::size_t>(pds::tinail::tracciato.lunghezza), 0);
    if (labor::svc5::fnLeggiTabellaTINAIL_W32(pds::intero(busta, bu::BU_ANNO), tinail.data()) == 1)
        minima = Dec::daIntero(6) * pds::dec(tinail.data(), pds::tinail::TN_MINIMALE_GIORNALIERO);
    minima = Dec::dividi(minima, oreSettimana);

    // 3. The employee's monthly pay: his own base pay, or the minimum pay and cost-of-living
    // allowance of his level as the payslip header loaded them.
    Dec paga = pds::dec(anagrafica, dip::DIP_PAGA_BASE_PERSONALE);
    if (paga.zero())
        paga = Dec::carica(ctx->testata.pagaLivello[0], 7) +
               Dec::carica(ctx->testata.pagaLivello[1], 7);
    // A pay fixed by the hour stands as it is; otherwise the employee's own reduction or, failing
    // it, the one of his level is taken off.
    const Dec riduzione = pds::dec(anagrafica, dip::DIP_RIDUZIONE_PAGA_ORARIA);
    if (pds::dec(anagrafica, dip::DIP_CONTINGENZA_PERSONALE).zero()) {
        if (!riduzione.zero()) {
            paga = paga - riduzione;
        } else {
            char valore[7];
            paga.salva(valore, 7);
            fnPagaOrariaMenoLivello(ctx, valore);
            paga = Dec::carica(valore, 7);
        }
    }

    // 4, 5. The tabellar hourly rate over the months of pay.
    const Dec tabellare = Dec::dividi(paga * Dec::daIntero(mensilita(ctx)),
                                      Dec::daIntero(52) * oreSettimana);

    // 6. The calendar of the month.
    std::vector<char> calendario(DIMENSIONE_RECORD, 0);
    if (fnLeggiCalendarioAnno(ctx, calendario.data()) != 0) return;

    // 7. The paid hours: from the payslip, or from the attendance sheet.
    Valore ore;
    if (ctx->gestionePresenze != 0)
        fnOreRetribuiteINAILPresenze(ctx, busta, ore.v);
    else
        fnOreRetribuiteINAIL(ctx, busta, calendario.data(), ore.v);

    // 8. More than 25 workable days: the hours of 25.
    char giorni[7], oreCalendario[7];
    Dec{}.salva(giorni, 7);
    Dec{}.salva(oreCalendario, 7);
    fnContaGiorniCalendario(ctx, giorni, oreCalendario, 3, ctx->meseRiferimento,
                            ctx->annoRiferimento);
    if (Dec::carica(giorni, 7) > Dec::daIntero(25)) {
        div_buf_log(ctx, CAMPO, "&", ore.v, testo("Totale ore retribuite"), giorni,
                    testo("Giorni lavorabili"), ore.v, testo("Totale ore retribuite"));
        Valore venticinque(Dec::daIntero(25));
        mul_buf_log(ctx, CAMPO, "&", ore.v, testo("Totale ore retribuite"), venticinque.v,
                    testo("Giorni"), ore.v, testo("Totale ore retribuite"));
    }

    // 9. The paid hours at the better rate; equal rates take the tabellar one.
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    if (ore.dec().zero()) {
        calclog::rollback_trans_log(log, CAMPO);
        Dec{}.salva(risultato, 7);
        return;
    }
    calclog::commit_trans_log(log, CAMPO);
    if (minima > tabellare) {
        Valore a(minima);
        mul_buf_log(ctx, CAMPO, "@", ore.v, testo("Totale ore retribuite"), a.v,
                    testo("Retribuzione oraria minimale"), risultato,
                    testo("Imponibile INAIL"));
    } else {
        Valore e(tabellare);
        mul_buf_log(ctx, CAMPO, "@", ore.v, testo("Ore retribuite"), e.v,
                    testo("Retribuzione oraria tabellare"), risultato, testo("Imponibile INAIL"));
    }
}

void sbCalcolaImponibilePrevidenziale(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    // 1.
    pds::setDec(busta, bu::BU_IMPONIBILE_INAIL, Dec{});
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO);
    // 2. Domestic workers have no INAIL base here.
    if (pds::lettera(anagrafica, dip::DIP_LAVORATORE_DOMESTICO) == 'S') return;
    char* imponibile = pds::posto(busta, bu::BU_IMPONIBILE_INAIL);
    if (pds::lettera(anagrafica, dip::DIP_ASSICURATO_INAIL) == 'S') {
        const bool cooperativa = pds::lettera(anagrafica, dip::DIP_TIPO_DIPENDENTE) == 'D' &&
                                 pds::lettera(anagrafica, dip::DIP_REGIME_COOPERATIVA) == 'S';
        if (!pds::dec(anagrafica, dip::DIP_MINIMALE_INAIL).zero()) {
            // 4. The employee's own minimum.
            movebyte_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL),
                         pds::posto(anagrafica, dip::DIP_MINIMALE_INAIL),
                         testo("Minimale INAIL da anagrafica dip"), 7);
        } else if (cooperativa) {
            // 5. The cooperative member.
            const char modo = pds::lettera(anagrafica, dip::DIP_BASE_SOCIO_COOPERATIVA);
            if (modo == '1') {
                if (pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) >=
                    pds::dec(busta, bu::BU_IMPONIBILE_MASSIMALE))
                    movebyte_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL),
                                 pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
                                 testo("Imponibile INPS"), 7);
                else
                    movebyte_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL),
                                 pds::posto(busta, bu::BU_IMPONIBILE_MASSIMALE),
                                 testo("Imp.IVS Cooperative Dpr. 602/70"), 7);
            } else if (modo == '2') {
                movebyte_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL),
                             pds::posto(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO),
                             testo("Importo Ordinario Effettivo"), 7);
                for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n) {
                    const char* r = riga(ctx, n);
                    if (pds::lettera(r, rcb::RCB_TIPO) != 'C' ||
                        pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '0')
                        continue;
                    piu_dec_log(ctx, CAMPO, "@", imponibile, testo("Imponibile INAIL"),
                                pds::posto(r, rcb::RCB_IMPORTO),
                                testo("Importo causale con flag previdenziale valorizzato"),
                                imponibile, testo("Imponibile INAIL"));
                }
            }
        } else {
            // 6. The social-security base, or the paid hours of a part-timer.
            const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
            const bool aggiuntivaN = pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                                     pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
            if (fnDipendentePartTime(ctx) == 0 || posizione == '2' || posizione == '4')
                movebyte_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL),
                             pds::posto(busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
                             testo("Imponibile previdenziale"), 7);
            else if (pds::lettera(busta, bu::BU_GENERE) == 'B' || aggiuntivaN)
                sbImponibileINAILOrario(ctx, busta, imponibile);
        }
    }
    // 7. Never below zero.
    if (pds::dec(busta, bu::BU_IMPONIBILE_INAIL) < Dec{})
        cfinit_log(ctx, CAMPO, "@", busta, campo(bu::BU_IMPONIBILE_INAIL), 7, 5);
}

}  // namespace kal::payslip
