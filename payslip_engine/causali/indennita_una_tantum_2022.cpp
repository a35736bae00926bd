#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/totale_causali_altra_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/riduzione_ivs.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int ANNO = 2022;
constexpr int CAUSALI_REGISTRATE = 40;
// The items of the 0.8-point reduction of the employee's contribution.
constexpr int RIDUZIONE_MESE = 10465;
constexpr int RIDUZIONE_RICALCOLO = 10468;

Dec importoDaTesto(const char* testo) {
    return *Dec::daTesto(testo);
}

std::string percorso(int ditta, const char* archivio) {
    char p[64];
    std::snprintf(p, sizeof p, "/usr/pag/%04d/%s", ditta, archivio);
    return p;
}

// The employee's payslips of `anno` from month `da` to month `a`, in key order.
template <class Visita>
void perBuste(isam::ArchivioAperto& buste, int dipendente, int anno, int da, int a, Visita visita) {
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, da);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* b = r.data();
        if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != dipendente || pds::intero(b, bu::BU_MESE) > a)
            break;
        visita(b);
    }
}

// The stored items of a payslip of the company: each code (up to the first empty one).
template <class Visita>
void perCausaliRegistrate(int ditta, const char* busta, Visita visita) {
    std::vector<char> causali(2 * DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, ditta, 0) !=
        0)
        return;
    for (int i = 0; i < CAUSALI_REGISTRATE; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        visita(codice);
    }
}

bool personalizzazioneCausale(int codice, std::string_view testo) {
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    return fnCausaleEsiste(codice, definizione.data()) == 1 &&
           pds::inizia(definizione.data(), ca::CA_CLASSE, testo);
}

// 1 when the pay period ends on the last day of its month, or on the termination date.
bool periodoChiuso(const char* busta) {
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (fine == 0) return false;
    const core::DataCivile d = core::dataDaNumero(fine);
    return d.giorno == fnGiorniMese(d.mese, d.anno) ||
           pds::data(busta, bu::BU_DATA_CESSAZIONE) == fine;
}

// The families of items that the November taxable pay leaves out (13th-month advances and
// accruals) and adds back (advanced accruals to be reversed).
int anticipiTredicesima(const char* d) {
    return pds::inizia(d, ca::CA_CLASSE, "ANTTRE") ? 1 : 0;
}
int rateiTredicesima(const char* d) {
    return pds::inizia(d, ca::CA_CLASSE, "TREDI") ? 1 : 0;
}
int anticipatiDaStornare(const char* d) {
    return pds::inizia(d, ca::CA_CLASSE, "DANT13") || pds::inizia(d, ca::CA_CLASSE, "DAN13P") ? 1
                                                                                              : 0;
}

// The payslip's taxable pay +677 corrected by its items (the context's rows, or the stored items
// of the payslip when there is no context) and by its building workers' fund gratuity.
Dec imponibileCorretto(const CalcoloBustaContext* ctx, int ditta, const char* anagrafica,
                       const char* busta) {
    auto totale = [&](FiltroCausale filtro) {
        char t[7] = {};
        fnTotaleCausaliAltraBusta(ctx, ditta, anagrafica, busta, t, nullptr, filtro);
        return Dec::carica(t, 7);
    };
    char gratifica[7] = {};
    fnPercentualeCassaEdileBusta(busta, gratifica);
    return pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) - totale(anticipiTredicesima) -
           totale(rateiTredicesima) - Dec::carica(gratifica, 7) + totale(anticipatiDaStornare);
}

// The pay items of events covered by INPS's figurative contribution, by the beginning of their
// personalisation.
constexpr const char* EVENTI_FIGURATIVI[] = {
    "CIGOR",  "CIGOS",  "CIGST",  "CIGSS",  "CGDFI",  "CIGFI",  "CGSFI",  "CIGDE",  "ASSCI",
    "SOLID",  "SOLFIG", "CDVVGG", "CDVVHH", "INAOMT", "INFAMT", "ITMTDT", "ASOTT",  "FIOTT",
    "FIMIN",  "FAHAN",  "CON151", "FATOS",  "ASMIN",  "CONOR",  "HANDIC", "ASHAND", "INRCSP",
    "INRCRP", "INMLSP", "INMLRP", "INFIA",  "INFED2", "IFRCSP", "ALCIN",  "DOSAN",  "DOSAH"};

bool eventoFigurativo(const CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        for (const char* e : EVENTI_FIGURATIVI)
            if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, e)) return true;
    return false;
}

constexpr const char* DICHIARAZIONE_NOVEMBRE =
    "Il dipendente ha presentato la dichiarazione utile alla fruizione dell'indennit\xe0 una "
    "tantum prevista per i lavoratori dipendenti (Articolo 18, comma 1, del decreto-legge 23 "
    "settembre 2022, n. 144), ";
constexpr const char* INSERIRE_10508 =
    "Se si ritiene che il dipendente abbia comunque i requisiti validi per la fruizione "
    "dell'indennit\xe0 una tantum, inserire la causale blindata 10508 in busta.";
constexpr const char* AZZERATA_SENZA_EVENTI =
    "ma risulta avere una retribuzione imponibile, nelle competenze del mese di novembre 2022, "
    "azzerata e non risultano coperture di contribuzione figurativa da parte dell'INPS.";

// The five November warnings, in the order of their switches.
enum AvvisoNovembre {
    IMPONIBILE_ECCEDENTE,
    EVENTI_SOTTO_SOGLIA,
    TEORICA_ECCEDENTE,
    SENZA_EVENTI,
    SENZA_EVENTI_CON_CAUSALE
};

std::string testoNovembre(AvvisoNovembre avviso) {
    const std::string p = DICHIARAZIONE_NOVEMBRE;
    switch (avviso) {
        case IMPONIBILE_ECCEDENTE:
            return p +
                   "ma risulta avere una retribuzione imponibile, nelle competenze del mese di "
                   "novembre 2022, eccedente l'importo di 1.538 euro.\n" +
                   INSERIRE_10508;
        case EVENTI_SOTTO_SOGLIA:
            return p +
                   "e pur avendo una retribuzione imponibile, nelle competenze del mese di "
                   "novembre 2022, azzerata presenta eventi nel mese con copertura di "
                   "contribuzione figurativa, da parte dell'INPS, e una retribuzione teorica non "
                   "eccedente l'importo di 1.538 euro.\n"
                   "Se si ritiene che il dipendente non abbia comunque i requisiti validi per la "
                   "fruizione dell'indennit\xe0 una tantum, eliminare la causale blindata 10508 "
                   "dalla busta.";
        case TEORICA_ECCEDENTE:
            return p +
                   "ma risulta avere una retribuzione imponibile teorica, nelle competenze del "
                   "mese di novembre 2022, eccedente l'importo di 1.538 euro.\n" +
                   INSERIRE_10508;
        case SENZA_EVENTI:
            return p + AZZERATA_SENZA_EVENTI;
        case SENZA_EVENTI_CON_CAUSALE:
            return p + AZZERATA_SENZA_EVENTI + "\n" + INSERIRE_10508;
    }
    return {};
}

void avvisoNovembre(CalcoloBustaContext* ctx, int messaggi, AvvisoNovembre avviso) {
    char& mostrato = ctx->indennitaUnaTantum.avvisiNovembre[avviso];
    if (messaggi == 0 || mostrato != 0) return;
    mostrato = 1;
    fnMessaggioBusta(4, 22, 0, 12, testoNovembre(avviso).c_str());
}

}  // namespace

int fnEsoneroPrimoSemestre2022(int ditta, const char* dip, int* giugno) {
    isam::ArchivioAperto buste(percorso(ditta, "buste"), 'r', 'm');
    if (!buste) return 0;
    const int32_t limite = core::numeroGiorno(ANNO, 6, 23);
    bool ridotto = false;
    perBuste(buste, pds::intero(dip, di::DIP_NUMERO), ANNO, 1, 6, [&](const char* b) {
        const char genere = pds::lettera(b, bu::BU_GENERE);
        if ((genere != 'A' && genere != 'B') || pds::data(b, bu::BU_DATA_ASSUNZIONE) > limite)
            return;
        const int mese = pds::intero(b, bu::BU_MESE);
        perCausaliRegistrate(ditta, b, [&](int codice) {
            if (mese == 6 && giugno != nullptr && personalizzazioneCausale(codice, "INDENN"))
                *giugno = 1;
            if (codice == RIDUZIONE_MESE || codice == RIDUZIONE_RICALCOLO) ridotto = true;
        });
    });
    return ridotto ? 1 : 0;
}

void sbIndennitaUnaTantumINDENN(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                                const char* ditta) {
    if (pds::intero(busta, bu::BU_ANNO) != ANNO || pds::intero(busta, bu::BU_MESE) != 7 ||
        pds::intero(busta, bu::BU_NUMERO) != 0 || pds::lettera(busta, bu::BU_GENERE) != 'B')
        return;
    std::vector<char> datiC(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), ANNO, pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0 ||
        pds::lettera(datiC.data(), pds::dipc::DC_INDENNITA_UNA_TANTUM) != 'X')
        return;

    // Every position of the worker in the company in 2022 (his own included), by tax code.
    const int codiceDitta = pds::intero(ditta, pds::ditte::DT_DITTA);
    const std::string archivio = percorso(codiceDitta, "dip");
    int esoneri = 0;
    int giugno = 0;
    {
        isam::ArchivioAperto dip(archivio, 'r', 'm');
        if (!dip) {
            sbErroreAperturaArchivio(archivio.c_str(), dip.errore());
        } else if (dip.selezionaChiave(di::CHIAVE_LAVORATORE) == 0) {
            const std::string_view persona = pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE);
            std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
            pds::setLettera(r.data(), di::DIP_TIPO, 'A');
            pds::setIntero(r.data(), di::DIP_ANNO, ANNO);
            pds::setTesto(r.data(), di::DIP_CODICE_LAVORATORE, persona);
            pds::setIntero(r.data(), di::DIP_NUMERO, 0);
            for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
                const char* a = r.data();
                if (pds::intero(a, di::DIP_ANNO) != ANNO || pds::lettera(a, di::DIP_TIPO) != 'A' ||
                    pds::testo(a, di::DIP_CODICE_LAVORATORE) != persona)
                    break;
                esoneri += fnEsoneroPrimoSemestre2022(codiceDitta, a, &giugno);
            }
        }
    }
    if (giugno != 0) return;
    if (fnTrovaRigaPersonalizzazione(ctx, "INDENN") >= 0) return;
    if (esoneri > 0) {
        char importo[7];
        importoDaTesto("200").salva(importo, 7);
        fnImpostaRigaPersonalizzazioneBloccata(ctx, importo, "INDENN");
        return;
    }
    if (ctx->indennitaUnaTantum.avvisoLuglio != 0) return;
    ctx->indennitaUnaTantum.avvisoLuglio = 1;
    fnMessaggioBusta(
        4, 22, 0, 12,
        "Il dipendente  ha presentato  la dichiarazione utile alla fruizione dell'indennita' una "
        "tantum prevista per i lavoratori dipendenti (art. 31, comma 1, del DL 20/2022), ma non "
        "risulta aver fruito dell'esonero di cui alla legge 234/2021 (esonero 0,8 punti "
        "percentuali  sulla  quota a carico del lavoratore) nel periodo compreso tra gennaio 2022 "
        "ed il 23 giugno 2022.\n"
        "Se si ritiene che il dipendente abbia comunque i requisiti validi per la fruizione "
        "dell'indennita' una tantum, avendo maturato il diritto o avendone fruito, anche con altro "
        "datore di lavoro, inserire la causale blindata 10498 in busta.");
}

int fnVerificaImponibileNovembre2022(CalcoloBustaContext* ctx, int ditta, const char* anagrafica,
                                     const char* busta, char* imponibile, char* teorico,
                                     int messaggi, int rigaINDEN2) {
    Dec t = Dec::carica(imponibile, 7);
    Dec q = Dec::carica(teorico, 7);
    {
        isam::ArchivioAperto buste(percorso(ditta, "buste"), 'r', 'm');
        isam::ArchivioAperto altri(percorso(ditta, "abuste"), 'r', 'm');
        if (!buste || !altri) return 0;
        const int numero = pds::intero(busta, bu::BU_NUMERO);
        std::vector<char> nuovoConguaglio(DIMENSIONE_RECORD, '\0');
        perBuste(buste, pds::intero(busta, bu::BU_DIPENDENTE), ANNO, 11, 11, [&](const char* b) {
            const char genere = pds::lettera(b, bu::BU_GENERE);
            const bool conta = (genere == 'B' && pds::intero(b, bu::BU_NUMERO) != numero) ||
                               (genere == 'A' && pds::lettera(b, bu::BU_BASE_N) == 'N');
            if (!conta) return;
            t += imponibileCorretto(nullptr, ditta, anagrafica, b);
            if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                    b, nuovoConguaglio.data(), 1, ditta, 0) == 0)
                q += pds::dec(nuovoConguaglio.data(), pds::abuste::AB_NC_RETRIBUZIONE_TEORICA);
        });
    }
    if (t < Dec{}) {
        t = Dec{};
    } else {
        char a[7];
        t.salva(a, 7);
        labor::svc4::fnArrotondLire_EuroW32(a, 1, valoriModulo().flagValuta);
        t = Dec::carica(a, 7);
    }
    t.salva(imponibile, 7);
    q.salva(teorico, 7);

    const Dec soglia = importoDaTesto("1538");
    char* sBuste = ctx->datiSBuste;
    if (!t.zero()) {
        if (rigaINDEN2 < 0 && sBuste != nullptr)
            pds::setDec(sBuste, pds::sbuste::SB_BASE_INDEN2, t);
        if (t <= soglia) return 1;
        avvisoNovembre(ctx, messaggi, IMPONIBILE_ECCEDENTE);
        return 0;
    }
    if (rigaINDEN2 < 0 && sBuste != nullptr) pds::setDec(sBuste, pds::sbuste::SB_BASE_INDEN2, q);
    if (eventoFigurativo(ctx)) {
        if (q < soglia) {
            avvisoNovembre(ctx, messaggi, EVENTI_SOTTO_SOGLIA);
            return 1;
        }
        avvisoNovembre(ctx, messaggi, TEORICA_ECCEDENTE);
        return 0;
    }
    const char stato = pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE);
    avvisoNovembre(
        ctx, messaggi,
        stato == '2' || stato == '4' || stato == '7' ? SENZA_EVENTI : SENZA_EVENTI_CON_CAUSALE);
    return 0;
}

int fnIndennitaUnaTantumINDEN2(CalcoloBustaContext* ctx, char* busta, char* anagrafica, char* ditta,
                               int messaggi) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_ANNO) != ANNO ||
        pds::intero(busta, bu::BU_MESE) != 11 || pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' ||
        !periodoChiuso(busta))
        return 0;
    std::vector<char> datiF(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            datiF.data(), ANNO, pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0 ||
        pds::lettera(datiF.data(), pds::dipf::DF_INDENNITA_NOVEMBRE_2022) != 'X')
        return 0;

    sbEliminaRighePersonalizzazioneLibere(ctx, "INDEN2");
    const int rigaBloccata = fnTrovaRigaPersonalizzazione(ctx, "INDEN2");
    const int codiceDitta = pds::intero(ditta, pds::ditte::DT_DITTA);
    char imponibile[7], teorico[7];
    imponibileCorretto(ctx, codiceDitta, anagrafica, busta).salva(imponibile, 7);
    (ctx->datiNuovoConguaglio != nullptr
         ? pds::dec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_RETRIBUZIONE_TEORICA)
         : Dec{})
        .salva(teorico, 7);
    // A locked INDEN2 row is the user's own item and stays as entered.
    if (fnVerificaImponibileNovembre2022(ctx, codiceDitta, anagrafica, busta, imponibile, teorico,
                                         messaggi, rigaBloccata) > 0 &&
        rigaBloccata < 0) {
        char importo[7];
        importoDaTesto("150").salva(importo, 7);
        fnImpostaRigaPersonalizzazioneLibera(ctx, importo, "INDEN2");
    }
    return 0;
}

void CausaleDL144_2022_sbEsisteCausale(int ditta, const char* busta) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'A' || pds::lettera(busta, bu::BU_BASE_N) != 'N' ||
        pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE).zero())
        return;
    isam::ArchivioAperto buste(percorso(ditta, "buste"), 'r', 'm');
    if (!buste) return;
    perBuste(buste, pds::intero(busta, bu::BU_DIPENDENTE), ANNO, 11, 11, [&](const char* b) {
        if (pds::lettera(b, bu::BU_GENERE) != 'B' || !periodoChiuso(b)) return;
        bool pagata = false;
        perCausaliRegistrate(ditta, b, [&](int codice) {
            if (!pagata && personalizzazioneCausale(codice, "INDEN2")) pagata = true;
        });
        if (!pagata) return;
        fnMessaggioBusta(4, 22, 0, 12,
                         "Nella busta base risulta erogata l'indennit\xe0 D.L. 144/2022.\n"
                         "A fronte dell'incremento dell'imponibile previdenziale avuto nella "
                         "busta aggiuntiva si consiglia di ritornare nella busta base per "
                         "rieffettuare il controllo della spettanza attraverso l'utilizzo del "
                         "tasto \"Ricalcola busta\".");
    });
}

}  // namespace kal::payslip
