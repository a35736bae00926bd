#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/periodo_record_paga.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/aliquote_fondo_solidarieta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_mesi.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"
#include "payslip_engine/contributi/soglia_dimensionale.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/calctrace/calctrace.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fonsolbs.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bf = pds::busconfs;
namespace bu = pds::buste;
namespace fb = pds::fonsolbs;
namespace fs = pds::fonsol;
namespace tq = pds::tabqu;
using core::Dec;
using namespace valori;

constexpr const char* ARCHIVIO_FONSOL = "/usr/pag/base/fonsol";
constexpr const char* ARCHIVIO_FONSOLBS = "/usr/pag/base/fonsolbs";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
// The calculation-log fields of the two bases: the months under the payslip's fund and those
// under another fund code.
constexpr int LOG_IMPONIBILE_FONDO = 95;
constexpr int LOG_IMPONIBILE_ALTRO_FONDO = 100;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d;
    return fnLogArgTesto(&d, t);
}

// The fund table record of `codice` into `record`: true when found.
bool leggiFondo(int codice, std::vector<char>& record) {
    record.assign(DIMENSIONE_RECORD, '\0');
    pds::setLettera(record.data(), fs::FS_TIPO, 'F');
    return codice != 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'F', ARCHIVIO_FONSOL,
                                                              record.data(), 0) == 1;
}

// The company's fund record for the payslip's INPS position: true when found.
bool fondoAzienda(const char* ditta, const char* busta, int azienda, std::vector<char>& fondo) {
    fondo.assign(2048, '\0');
    return fnLeggiTabellaFondoSolidarieta(
               azienda, pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) > 0;
}

bool inElenco(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    for (const std::string_view c : elenco)
        if (codice == c) return true;
    return false;
}

// Whether the payslip's month is the fund's settlement period. The funds declared under the
// L029 family settle in their period, but one settled in September 2022 moves to October when
// September has no detail records yet (and September gives way when October has them); those of
// the M045 family likewise move from December 2023 to January or February 2024. Other funds
// settle in every month.
bool periodoDiRegolarizzazione(CalcoloBustaContext* ctx, const char* fondo) {
    const std::string_view dichiarazione = pds::testo(fondo, fs::FS_CODICE_DM10);
    const bool l029 = fnIsDichiarazioneClasseL029(fondo) == 1;
    const bool m045 = inElenco(dichiarazione, {"M045", "M046", "M051"});
    if (!l029 && !m045) return true;
    const char* busta = ctx->recordBusta;
    const int periodo = pds::intero(fondo, fs::FS_ANNO_REGOLARIZZAZIONE) * 100 +
                        pds::intero(fondo, fs::FS_MESE_REGOLARIZZAZIONE);
    const int mese = pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
    const auto presenti = [&](int annoMese) {
        return fnDettagliFondoPresentiMese(ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                           annoMese % 100, annoMese / 100) == 1;
    };
    if (l029) {
        if (periodo == mese) return periodo != 202209 || !presenti(202210);
        return periodo == 202209 && mese == 202210 && !presenti(202209);
    }
    if (periodo == mese) return periodo != 202312 || (!presenti(202401) && !presenti(202402));
    if (periodo != 202312) return false;
    if (mese == 202401) return !presenti(202312) && !presenti(202402);
    if (mese == 202402) return !presenti(202312) && !presenti(202401);
    return false;
}

void azzeraTotali(StatoFondoSolidarieta& s) {
    for (char* t :
         {s.imponibileA, s.totaleA, s.dipendenteA, s.imponibileB, s.totaleB, s.dipendenteB})
        scrivi(t, Dec{});
}

// The company's month lists of one kind: 'I' those of the INPS position, 'F' those of the company.
std::vector<std::vector<char>> elenchiMesi(isam::ArchivioAperto& elenchi, char tipo, int azienda,
                                           int posizione) {
    std::vector<std::vector<char>> trovati;
    std::vector<char> r(static_cast<std::size_t>(elenchi.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), fb::FB_TIPO, tipo);
    pds::setIntero(r.data(), fb::FB_DITTA, azienda);
    pds::setIntero(r.data(), fb::FB_POSIZIONE_INPS, tipo == 'I' ? posizione : -32768);
    pds::setIntero(r.data(), fb::FB_ANNO, -32768);
    for (int rc = elenchi.leggiDaChiave(r); rc == 0; rc = elenchi.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), fb::FB_TIPO) != tipo ||
            pds::intero(r.data(), fb::FB_DITTA) != azienda ||
            (tipo == 'I' && pds::intero(r.data(), fb::FB_POSIZIONE_INPS) != posizione))
            break;
        trovati.push_back(r);
    }
    return trovati;
}

// The company's lists serve an INPS position that has no fund group of its own or whose group is
// the company's fund code; a payslip without a position always takes them.
bool posizioneNelGruppoFondo(int azienda, int posizione, const char* ditta) {
    if (posizione == 0) return true;
    std::vector<char> inps(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(posizione, azienda, 'A', "/usr/pag/base/inps",
                                            inps.data(), 0) != 1)
        return false;
    const int gruppo = pds::intero(inps.data(), pds::inps::IN_GRUPPO_FONDO);
    return gruppo == 0 || gruppo == pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA);
}

void leggiAnnoElenco(StatoFondoSolidarieta* s, const char* elenco, bool controlloPosizione) {
    s->elenco = elenco;
    s->controlloPosizione = controlloPosizione;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(elenco, fb::FB_ANNO), 1,
                                                       s->dipendente, "ABICL", 0, 12, ' ', 0, 0,
                                                       fnSommaBustaFondoSolidarieta, s);
}

// The funds whose months take the second rate set when the first is not filled in.
bool unoDiCodici(int codice) {
    return codice == 10016 || codice == 10022 || codice == 10023 || codice == 10024;
}

// The rates of a month of the FIS above 15 (or from 5 to 15) workers charged at the rates of the
// band's first set (`primaTotale`, `primaDipendente`): what the second set adds over them, and for
// the funds of the reduced rates the second rates of `fondoRidotto` in their place.
void quotaSecondaAliquota(const StatoFondoSolidarieta* s, const char* fondo, Dec primaTotale,
                          Dec primaDipendente, int fondoRidotto, bool apprendista,
                          const char* categoria, Dec& totale, Dec& dipendente) {
    const Dec secondaTotale = pds::dec(fondo, fs::FS_ALIQUOTA_2);
    const Dec secondaDipendente = pds::dec(fondo, fs::FS_ALIQUOTA_DIP_2);
    if (totale != primaTotale || dipendente != primaDipendente || secondaTotale.zero() ||
        secondaDipendente.zero())
        return;
    totale = secondaTotale - primaTotale;
    dipendente = secondaDipendente - primaDipendente;
    if (totale < Dec{}) totale = Dec{};
    if (dipendente < Dec{}) dipendente = Dec{};
    std::vector<char> ditta(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTabellaFondoSolidarieta(
            s->azienda, pds::intero(s->ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(s->busta, bu::BU_POSIZIONE_INPS), ditta.data()) <= 0)
        return;
    const int codiceDitta = pds::intero(ditta.data(), fs::FS_CODICE);
    const bool ridotto = codiceDitta == 10023 || codiceDitta == 10024;
    const bool fis =
        codiceDitta == 10004 || codiceDitta == 10007 || codiceDitta == 4 || codiceDitta == 7;
    if (!ridotto &&
        !(fis && (apprendista || (categoria != nullptr && fnIsCodicePAPCM0M2(categoria) == 1))))
        return;
    std::vector<char> r;
    if (!leggiFondo(fondoRidotto, r)) return;
    totale = pds::dec(r.data(), fs::FS_ALIQUOTA_2);
    dipendente = pds::dec(r.data(), fs::FS_ALIQUOTA_DIP_2);
}

}  // namespace

int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx) {
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char* busta = ctx->recordBusta;
    // 1. The payslip's detail of the months is rebuilt on every calculation.
    char percorso[LUNGHEZZA_PERCORSO];
    if (azienda > 0 && fnPathArchivioBusConfs(azienda, percorso) > 0) {
        fnCancellaRecordBusConfsBusta(percorso, busta, 'A');
        fnCancellaRecordBusConfsBusta(percorso, busta, 'B');
    }
    // 2. No fund, or an employee left out of it: nothing to settle.
    std::vector<char> fondo;
    if (!fondoAzienda(ctx->recordDitta, busta, azienda, fondo) ||
        pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO) == 'S')
        return 0;
    // 3-4. Only the payslip of the fund's settlement period that carries the computation
    // goes on.
    if (!periodoDiRegolarizzazione(ctx, fondo.data()) || fnBustaPortaFondoSolidarieta(ctx) != 1)
        return 0;
    // 5-6. The funds that concern only the employees their supplementary data mark.
    const std::string_view dichiarazione = pds::testo(fondo.data(), fs::FS_CODICE_DM10);
    const bool fis = pds::testo(fondo.data(), fs::FS_TIPO_FONDO) == "11";
    if (dichiarazione == "M036" && !fis &&
        fnFlagSupplementareC2046(ctx->anagraficaDipendente, nullptr) != 1)
        return 0;
    if (inElenco(dichiarazione, {"M045", "M046", "M051"})) {
        if (!fis) return 0;
        std::vector<char> datiF(4096, '\0');
        if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
                datiF.data(), pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_ANNO),
                pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO), 5, 1) != 0 ||
            pds::lettera(datiF.data(), pds::dipf::DF_FONDO_M045) != 'S')
            return 0;
    }
    // 8. The months of the current relation.
    StatoFondoSolidarieta s;
    s.ctx = ctx;
    s.ditta = ctx->recordDitta;
    s.azienda = azienda;
    s.fondo = fondo.data();
    s.busta = busta;
    const int codiceFondo = pds::intero(fondo.data(), fs::FS_CODICE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    azzeraTotali(s);
    sbScorriBusteFondoSolidarieta(azienda, codiceFondo, posizione,
                                  pds::intero(busta, bu::BU_DIPENDENTE), &s);
    // 9-10. Its two bases and their amounts. A base that is zero takes its amounts with it, so
    // that no figure of an earlier calculation stays behind to be added to.
    char* nc = ctx->datiNuovoConguaglio;
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    struct Base {
        const char* imponibile;
        const char* totale;
        const char* dipendente;
        const pds::Campo& campoImponibile;
        const pds::Campo& campoTotale;
        const pds::Campo& campoDipendente;
        int campoLog;
    };
    const Base basi[] = {
        {s.imponibileA, s.totaleA, s.dipendenteA, ab::AB_NC_IMPONIBILE_FONDO_MESI,
         ab::AB_NC_IMPORTO_FONDO_MESI, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE,
         LOG_IMPONIBILE_FONDO},
        {s.imponibileB, s.totaleB, s.dipendenteB, ab::AB_NC_IMPONIBILE_ALTRO_FONDO_MESI,
         ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI_LAVORATORE,
         LOG_IMPONIBILE_ALTRO_FONDO},
    };
    for (const Base& b : basi) {
        if (!leggi(b.imponibile).zero()) {
            movebyte_log(ctx, b.campoLog, "@", pds::posto(nc, b.campoImponibile), testoLog(""),
                         b.imponibile, testoLog("Imponibile INPS attuale rapporto di lavoro"), 7);
            pds::setDec(nc, b.campoTotale, leggi(b.totale));
            pds::setDec(nc, b.campoDipendente, leggi(b.dipendente));
        } else {
            pds::setDec(nc, b.campoImponibile, Dec{});
            pds::setDec(nc, b.campoTotale, Dec{});
            pds::setDec(nc, b.campoDipendente, Dec{});
            calclog::cancella_campo_log(log, b.campoLog);
        }
    }
    // 11. The person's earlier relations of the year add in, each under its own number.
    for (const int precedente :
         fnRapportiPrecedentiLavoratore(azienda, ctx->anagraficaDipendente)) {
        azzeraTotali(s);
        sbScorriBusteFondoSolidarieta(azienda, codiceFondo, posizione, precedente, &s);
        char descrizione[96];
        std::snprintf(descrizione, sizeof descrizione,
                      "Imponibile INPS precedente rapporto di lavoro con codice %04d", precedente);
        for (const Base& b : basi) {
            if (leggi(b.imponibile).zero()) continue;
            char* campo = pds::posto(nc, b.campoImponibile);
            piu_dec_log(ctx, b.campoLog, "@", campo, testoLog(""), b.imponibile,
                        testoLog(descrizione), campo, testoLog(""));
            aggiungi(nc, b.campoTotale, leggi(b.totale));
            aggiungi(nc, b.campoDipendente, leggi(b.dipendente));
        }
    }
    // 12-13. The employee's shares withheld: that of the payslip's fund, and that of the other
    // fund code when the fund table knows it.
    if (!pds::dec(nc, ab::AB_NC_IMPONIBILE_FONDO_MESI).zero())
        aggiungi(busta, bu::BU_RITENUTE_INPS,
                 pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE));
    else
        calclog::cancella_campo_log(log, LOG_IMPONIBILE_FONDO);
    std::vector<char> altro;
    if (!pds::dec(nc, ab::AB_NC_IMPONIBILE_ALTRO_FONDO_MESI).zero() && s.altroFondo != 0 &&
        leggiFondo(s.altroFondo, altro))
        aggiungi(busta, bu::BU_RITENUTE_INPS,
                 pds::dec(nc, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI_LAVORATORE));
    else
        calclog::cancella_campo_log(log, LOG_IMPONIBILE_ALTRO_FONDO);
    return 0;
}

int sbScorriBusteFondoSolidarieta(int azienda, int codiceFondo, int posizione, int dipendente,
                                  StatoFondoSolidarieta* stato) {
    stato->codiceFondo = codiceFondo;
    stato->posizione = posizione;
    stato->dipendente = dipendente;
    // 1.
    std::vector<std::vector<char>> elenchi;
    {
        isam::ArchivioAperto archivio(ARCHIVIO_FONSOLBS, 'r', 'm');
        if (!archivio) return 0;
        // 2-4. A September 2022 payslip of a fund of the L029 family settled that month follows
        // the fund's own months; any other the company's lists of the position, else those of
        // the company.
        if (fnSettembre2022FondoL029(stato->ditta, stato->busta) == 0) {
            elenchi = elenchiMesi(archivio, 'I', azienda, posizione);
            if (!elenchi.empty()) {
                for (const std::vector<char>& e : elenchi)
                    leggiAnnoElenco(stato, e.data(), true);
                return 0;
            }
            elenchi = elenchiMesi(archivio, 'F', azienda, 0);
            if (!elenchi.empty() && posizioneNelGruppoFondo(azienda, posizione, stato->ditta)) {
                for (const std::vector<char>& e : elenchi)
                    leggiAnnoElenco(stato, e.data(), false);
                return 0;
            }
        }
    }
    // 5. The fund's own years and months.
    std::vector<char> fondo;
    if (!leggiFondo(codiceFondo, fondo)) return 0;
    for (int k = 0; k < fs::FS_ANNI_MESI.ripetizioni; ++k) {
        const int anno = pds::intero(fondo.data(), fs::FS_ANNI_MESI, k);
        if (anno == 0) continue;
        std::vector<char> elenco(DIMENSIONE_RECORD, '\0');
        pds::setLettera(elenco.data(), fb::FB_TIPO, 'F');
        pds::setIntero(elenco.data(), fb::FB_DITTA, 0);
        pds::setIntero(elenco.data(), fb::FB_POSIZIONE_INPS, codiceFondo);
        pds::setIntero(elenco.data(), fb::FB_ANNO, anno);
        pds::setTesto(elenco.data(), fb::FB_MESI, pds::testo(fondo.data(), fs::FS_MESI, k));
        leggiAnnoElenco(stato, elenco.data(), false);
    }
    return 0;
}

namespace {

// One pay record of the walk: the walk's state, the record's month and position, its
// qualification data and the detail record of its month.
struct MeseFondoSolidarieta {
    StatoFondoSolidarieta* s;
    char* letta;
    char genere;
    bool busta;
    int mese = 0;
    int posizione = 0;
    // Sized by the steps that fill them, so that a record left out early costs no records.
    std::vector<char> nc{};
    std::vector<char> q{};
    std::vector<char> base{};
    std::vector<char> r{};
    const char* imponibile = nullptr;
    int anno = 0;
    int numero = 0;
    char descrizione[96] = {};
    int meseRecord = 0;
    int annoRecord = 0;
    char selezioneFascia = ' ';
    char forza[7] = {};
    bool conForza = false;
    char tipo = 'A';
};

// A month the list leaves out, or a record of another INPS position where the list is the
// position's: false to leave the record out.
bool fnMeseDellElencoFondo(MeseFondoSolidarieta& m) {
    const StatoFondoSolidarieta* s = m.s;
    m.mese = pds::intero(m.letta, bu::BU_MESE);
    if (m.mese < 1 || m.mese > 12) return false;
    const char segno = pds::testo(s->elenco, fb::FB_MESI)[static_cast<std::size_t>(m.mese - 1)];
    if (segno == ' ' || segno == '\0') return false;
    m.posizione =
        pds::intero(m.letta, m.busta ? bu::BU_POSIZIONE_INPS : bu::BU_NUMERO_POSIZIONE);
    return !(s->controlloPosizione && m.posizione != pds::intero(s->busta, bu::BU_POSIZIONE_INPS));
}

// The qualification in force at the record's date: for a payslip for its own contract and
// level; a numeric sheet or other-company record takes the new-adjustment data of the
// employee's last base payslip. False when the qualification is not found.
bool fnQualificaDelRecordFondo(MeseFondoSolidarieta& m) {
    char* letta = m.letta;
    m.nc.assign(DIMENSIONE_RECORD, '\0');
    m.q.assign(DIMENSIONE_RECORD, '\0');
    int modoQualifica = 1;
    pds::setData(m.q.data(), tq::TQ_DATA_PERIODO,
                 pds::data(letta, m.busta ? bu::BU_DATA : bu::BU_DATA_CIL));
    if (m.busta) {
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta, m.nc.data(),
                                                             labor::files::MODO_LEGGI, 1) == 0) {
            pds::setIntero(m.q.data(), tq::TQ_NC_SETTORE,
                           pds::intero(m.nc.data(), ab::AB_NC_SETTORE));
            pds::setIntero(m.q.data(), tq::TQ_NC_FASCIA,
                           pds::intero(m.nc.data(), ab::AB_NC_FASCIA));
            modoQualifica = 3;
        } else {
            m.nc.assign(DIMENSIONE_RECORD, '\0');
        }
    } else {
        m.base.assign(DIMENSIONE_RECORD, '\0');
        if (fnCercaBustaBase(m.s->azienda, letta, m.base.data()) <= 0) {
            m.base.clear();
        } else if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                       m.base.data(), m.nc.data(), labor::files::MODO_LEGGI, 1) != 0) {
            m.nc.assign(DIMENSIONE_RECORD, '\0');
        }
    }
    const int qualifica = pds::intero(letta, m.busta ? bu::BU_QUALIFICA : bu::BU_QUALIFICA_CIL);
    return fnLeggiTabellaBusta(qualifica, modoQualifica, '2', ARCHIVIO_TABQU, m.q.data(), 0) == 1;
}

// Managers and excluded categories where the fund leaves them out: true to leave the record out.
bool fnEsclusoDalFondo(const MeseFondoSolidarieta& m) {
    const char* fondo = m.s->fondo;
    const std::string_view classe = pds::testo(m.q.data(), tq::TQ_70);
    if (pds::lettera(fondo, fs::FS_ESCLUDI_DIRIGENTI) == 'S' && (classe == "D1" || classe == "D2"))
        return true;
    const char categoria = m.busta
                               ? pds::lettera(m.letta, bu::BU_CATEGORIA)
                               : (pds::lettera(m.letta, bu::BU_SGRAVIO_L) == 'S' ? 'D' : 'I');
    return pds::lettera(fondo, fs::FS_SOLO_INDETERMINATO) == 'S' &&
           fnQualificaEsclusaFondoSolidarieta(categoria, m.nc.data()) == 1;
}

// The month's detail record cleared, the record's base, its description in the log and the
// month its pay is for: false when the detail record cannot be cleared.
bool fnPreparaDettaglioMeseFondo(MeseFondoSolidarieta& m) {
    char* letta = m.letta;
    m.r.assign(bus_confs::LUNGHEZZA, '\0');
    if (fnAzzeraRecordBusConfs(m.r.data()) != 0) return false;
    m.imponibile =
        pds::posto(letta, m.busta ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE);
    m.anno = pds::intero(letta, bu::BU_ANNO);
    m.numero = pds::intero(letta, bu::BU_NUMERO);
    char nomeMese[16];
    sbNomeMese(m.mese, nomeMese);
    std::snprintf(m.descrizione, sizeof m.descrizione, "Busta Anno %04d Mese %s  tipo %c %d",
                  m.anno, nomeMese, m.genere, m.numero);
    fnPeriodoRecordPaga(letta, &m.meseRecord, &m.annoRecord);
    m.selezioneFascia = pds::lettera(m.s->fondo, fs::FS_FORZA_AZIENDALE);
    return true;
}

// The month's amounts at the rates found, added to the totals and put in the detail record with
// the fund's code and declaration code.
void sbQuoteMeseFondo(MeseFondoSolidarieta& m, Dec totale, Dec dipendente, int codice,
                      const std::string& dichiarazione, char* sommaTotale, char* sommaDipendente) {
    char* r = m.r.data();
    const Dec quotaTotale = arrotonda(perc(leggi(m.imponibile), totale), 0);
    const Dec quotaDipendente = arrotonda(perc(leggi(m.imponibile), dipendente), 0);
    aggiungi(sommaTotale, quotaTotale);
    aggiungi(sommaDipendente, quotaDipendente);
    pds::setDec(r, bf::BF_ALIQUOTA_TOTALE, totale);
    pds::setDec(r, bf::BF_IMPORTO_SECONDO, quotaTotale);
    pds::setDec(r, bf::BF_ALIQUOTA_DIPENDENTE, dipendente);
    pds::setDec(r, bf::BF_IMPORTO_TERZO, quotaDipendente);
    pds::setIntero(r, bf::BF_CODICE_FONDO, codice);
    pds::setTesto(r, bf::BF_56, dichiarazione);
}

// A month under another fund code, at that fund's rates of the month.
void sbMeseAltroFondo(MeseFondoSolidarieta& m, int codiceMese) {
    StatoFondoSolidarieta* s = m.s;
    m.tipo = 'B';
    s->altroFondo = codiceMese;
    piu_dec_log(s->ctx, LOG_IMPONIBILE_ALTRO_FONDO, "&", s->imponibileB, testoLog(""),
                m.imponibile, testoLog(m.descrizione), s->imponibileB, testoLog(""));
    std::vector<char> altro;
    if (!leggiFondo(codiceMese, altro)) return;
    char aliquota[7], aliquotaDipendente[7];
    fnAliquoteFondoSolidarietaDaRecord(s->azienda, m.letta, altro.data(), 'N', nullptr, aliquota,
                                       aliquotaDipendente, 0);
    Dec totale = leggi(aliquota);
    Dec dipendente = leggi(aliquotaDipendente);
    if (totale.zero() && dipendente.zero()) {
        totale = pds::dec(altro.data(), fs::FS_ALIQUOTA);
        dipendente = pds::dec(altro.data(), fs::FS_ALIQUOTA_DIP);
    }
    const std::string dichiarazione(pds::testo(altro.data(), fs::FS_CODICE_DM10));
    sbQuoteMeseFondo(m, totale, dipendente, codiceMese, dichiarazione, s->totaleB,
                     s->dipendenteB);
}

// The rates of the fund `f` of the company's band for the month: the FIS's above 50 workers in
// 2022 declared as M033, its M045, M046 and M051 at the second rates, and its bands above 15,
// from 5 to 15 and up to 5 workers with their second rates.
void sbAliquoteFondoDellaFascia(MeseFondoSolidarieta& m, const char* f, int effettivo,
                                Dec& totale, Dec& dipendente, std::string& dichiarazione) {
    const StatoFondoSolidarieta* s = m.s;
    if (totale.zero() && dipendente.zero()) {
        totale = pds::dec(f, fs::FS_ALIQUOTA);
        dipendente = pds::dec(f, fs::FS_ALIQUOTA_DIP);
    }
    dichiarazione = pds::testo(f, fs::FS_CODICE_DM10);
    const bool fis = pds::testo(f, fs::FS_TIPO_FONDO) == "11";
    const bool apprendista = pds::lettera(m.q.data(), tq::TQ_TIPO_QUALIFICA) == '6';
    // The other data of the record's payslip (of the base payslip for a numeric sheet).
    std::vector<char> altriDati(DIMENSIONE_RECORD, '\0');
    const char* datiBusta = m.busta ? m.letta : (m.base.empty() ? nullptr : m.base.data());
    const char* categoriaAltriDati =
        datiBusta != nullptr && labor::files::fnLAVAccessoAltriDatiBustaW32(
                                    datiBusta, altriDati.data(), labor::files::MODO_LEGGI, 1) == 0
            ? pds::posto(altriDati.data(), ab::AB_CATEGORIA)
            : nullptr;
    if (fis && fnRiduzione2022FondoSolidarieta(s->azienda, m.meseRecord,
                                                            m.annoRecord, s->fondo,
                                                            m.selezioneFascia, m.forza, 1) == 1) {
        dichiarazione = "M033";
    } else if (fis && inElenco(pds::testo(f, fs::FS_CODICE_DM10), {"M045", "M046", "M051"})) {
        totale = pds::dec(f, fs::FS_ALIQUOTA_2);
        dipendente = pds::dec(f, fs::FS_ALIQUOTA_DIP_2);
    } else if (effettivo == 10004 ||
               fnTestoFondoSolidarieta(f, "FIS-F.do Integraz.Salariale +15 dip.", "11", "M031",
                                       nullptr) == 1) {
        quotaSecondaAliquota(s, f, Dec::daScalato(Dec::SCALA * 65 / 100),
                             Dec::daScalato(Dec::SCALA * 22 / 100), 10023, apprendista,
                             categoriaAltriDati, totale, dipendente);
    } else if (effettivo == 10007 ||
               fnTestoFondoSolidarieta(f, "FIS-F.do Integraz.Salariale +5 a 15 dip.", "11",
                                       "M030", nullptr) == 1) {
        quotaSecondaAliquota(s, f, Dec::daScalato(Dec::SCALA * 45 / 100),
                             Dec::daScalato(Dec::SCALA * 15 / 100), 10024, apprendista,
                             categoriaAltriDati, totale, dipendente);
    } else if (unoDiCodici(effettivo) ||
               fnTestoFondoSolidarieta(f, "FIS-F.do Integraz.Salariale fino a 5 dip", "11",
                                       "M029", nullptr) == 1) {
        if (pds::dec(f, fs::FS_ALIQUOTA).zero() && pds::dec(f, fs::FS_ALIQUOTA_DIP).zero()) {
            totale = pds::dec(f, fs::FS_ALIQUOTA_2);
            dipendente = pds::dec(f, fs::FS_ALIQUOTA_DIP_2);
        }
    }
}

// A month under the payslip's fund, at the rates of the fund of the company's band: the band of
// the workforce before the month the record is of, the rates of the month its pay is for.
void sbMeseFondoBusta(MeseFondoSolidarieta& m) {
    StatoFondoSolidarieta* s = m.s;
    fnElaboraPosizioniINPSAzienda(s->azienda, m.posizione, m.anno, m.mese, nullptr,
                                         m.forza);
    m.conForza = true;
    piu_dec_log(s->ctx, LOG_IMPONIBILE_FONDO, "&", s->imponibileA, testoLog(""), m.imponibile,
                testoLog(m.descrizione), s->imponibileA, testoLog(""));
    char aliquota[7], aliquotaDipendente[7];
    const int effettivo = fnAliquoteFondoSolidarieta(
        s->azienda, m.meseRecord, m.annoRecord, s->fondo, m.selezioneFascia, m.forza, aliquota,
        aliquotaDipendente, 1);
    Dec totale = leggi(aliquota);
    Dec dipendente = leggi(aliquotaDipendente);
    std::string dichiarazione;
    std::vector<char> fondo;
    if (leggiFondo(effettivo, fondo))
        sbAliquoteFondoDellaFascia(m, fondo.data(), effettivo, totale, dipendente, dichiarazione);
    sbQuoteMeseFondo(m, totale, dipendente, effettivo, dichiarazione, s->totaleA, s->dipendenteA);
}

// The detail record of the month on the payslip being calculated, when it carries an amount; a
// month of the early FIS reduction of 2022 is recorded without amounts.
void sbScriviDettaglioMeseFondo(MeseFondoSolidarieta& m) {
    const StatoFondoSolidarieta* s = m.s;
    char* r = m.r.data();
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if ((pds::dec(r, bf::BF_IMPORTO_SECONDO).zero() && pds::dec(r, bf::BF_IMPORTO_TERZO).zero()) ||
        fnPathArchivioBusConfs(s->azienda, percorso) <= 0)
        return;
    sbChiaveBusConfs(s->busta, m.tipo, r);
    const int progressivo = fnScorriRecordBusConfs(percorso, s->busta, m.tipo);
    if (progressivo < 0) return;
    pds::setIntero(r, bf::BF_PROGRESSIVO, progressivo);
    pds::setIntero(r, bf::BF_ANNO_BASE, m.anno);
    pds::setIntero(r, bf::BF_MESE_BASE, m.mese);
    pds::setLettera(r, bf::BF_GENERE_BASE, m.genere);
    pds::setIntero(r, bf::BF_NUMERO_BASE, m.numero);
    pds::setDec(r, bf::BF_IMPORTO_PRIMO, leggi(m.imponibile));
    if (!pds::dec(m.nc.data(), ab::AB_NC_ALIQUOTA).zero() &&
        fnRiduzione2022FondoSolidarieta(s->azienda, m.meseRecord, m.annoRecord,
                                                     s->fondo, m.selezioneFascia,
                                                     m.conForza ? m.forza : nullptr, 1) == 1) {
        pds::setDec(r, bf::BF_IMPORTO_SECONDO, Dec{});
        pds::setDec(r, bf::BF_IMPORTO_TERZO, Dec{});
    }
    fnScriviRecordBusConfs(percorso, r);
}

}  // namespace

int fnSommaBustaFondoSolidarieta(char* letta, void* dati) {
    auto* s = static_cast<StatoFondoSolidarieta*>(dati);
    const char genere = pds::lettera(letta, bu::BU_GENERE);
    MeseFondoSolidarieta m{s, letta, genere, genere == 'A' || genere == 'B'};
    if (!fnMeseDellElencoFondo(m) || !fnQualificaDelRecordFondo(m) || fnEsclusoDalFondo(m) ||
        !fnPreparaDettaglioMeseFondo(m))
        return 1;
    const int codiceMese = pds::intero(s->elenco, fb::FB_CODICE_FONDO_MESE, m.mese - 1);
    if (pds::intero(s->elenco, fb::FB_DITTA) != 0 && codiceMese != 0 &&
        codiceMese != s->codiceFondo)
        sbMeseAltroFondo(m, codiceMese);
    else
        sbMeseFondoBusta(m);
    sbScriviDettaglioMeseFondo(m);
    return 1;
}

int fnQualificaEsclusaFondoSolidarieta(char categoria, const char* datiNuovoConguaglio) {
    if (categoria != 'I') return 1;
    const std::string_view tipo = pds::testo(datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE);
    const std::string codice(tipo);
    if (inElenco(tipo, {"H0", "H1", "88"}) || fnIsCodiceMotivoInElenco(codice.c_str()) != 0)
        return 1;
    if (pds::lettera(datiNuovoConguaglio, ab::AB_TIPO_LAVORATORE) == '5') return 0;
    return inElenco(tipo, {"A0", "B1", "B2", "C1", "C2", "D1", "D2"}) ? 1 : 0;
}

int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda) {
    std::vector<char> fondo;
    if (!fondoAzienda(ditta, busta, azienda, fondo)) return 0;
    const int codice = pds::intero(fondo.data(), fs::FS_CODICE);
    if (codice != 10018 && codice != 10019) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return pds::intero(fondo.data(), fs::FS_ANNO_VOCE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_VOCE) == mese &&
                   pds::intero(fondo.data(), fs::FS_ANNO_REGOLARIZZAZIONE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_REGOLARIZZAZIONE) == mese
               ? 1
               : 0;
}

int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx) {
    if (fnIsMeseRegolarizzazioneFondo(ctx->recordDitta, ctx->recordBusta,
                                      std::atoi(ctx->codiceDittaTesto)) == 0)
        return 0;
    sbCancellaDettaglioCausale10452(std::atoi(ctx->codiceDittaTesto), nullptr, ctx->recordBusta);
    sbRiportaDettaglioCausale10452(ctx, ctx->recordDitta, ctx->recordBusta,
                                   ctx->datiNuovoConguaglio);
    return 0;
}

}  // namespace kal::payslip
