#include "payslip_engine/causali/fringe_benefit.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int PROSEGUI = 1;

bool personalizzazione(const char* record, const pds::Campo& campo, std::string_view nome) {
    return pds::inizia(record, campo, nome);
}

bool bustaDiFineAnno(const char* busta) {
    return (pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_MESE) == 12) ||
           pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// The numeric card and the supplementary data of the employee's year; false when either fails.
bool leggiSchedaESupplementari(const char* anagrafica, std::vector<char>& scheda,
                               std::vector<char>& supplementari) {
    scheda.assign(DIMENSIONE_RECORD, 0);
    supplementari.assign(DIMENSIONE_RECORD, 0);
    const int anno = pds::intero(anagrafica, dip::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    return labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, 1, 1) ==
               0 &&
           labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno,
                                                                    dipendente, 1, 1) == 0;
}

// Hands each item of a stored payslip of this employment, with its definition and amount, to
// `voce`; a payslip of an earlier employment of the worker (another hiring date) and an item
// whose definition cannot be read are left out.
template <typename F>
void vociBusta(const char* letta, const char* anagrafica, F voce) {
    if (pds::data(letta, bu::BU_DATA_ASSUNZIONE) != pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE))
        return;
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0) return;
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        if (codice == 0) break;
        std::fill(definizione.begin(), definizione.end(), 0);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        voce(codice, definizione.data(), pds::dec(causali.data(), cb::CB_IMPORTO, j));
    }
}

// The employee's base and additional payslips of the year before the current one, through the
// visitor.
void leggiBusteAnno(const char* busta, int flag, labor::files::VisitatoreBusta visitatore,
                    TotaliBenefit& totali) {
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), flag, visitatore, &totali);
}

// The previous employments of the worker the numeric card names, through the visitor.
void leggiRapportiPrecedenti(const char* ditta, const char* scheda,
                             labor::svc5::VisitatoreDipPrec visitatore, TotaliBenefit& totali) {
    labor::svc5::StrutturaArchDipPrec richiesta;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&richiesta);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &richiesta, "pag", pds::intero(ditta, pds::ditte::DT_DITTA), scheda) != 0)
        return;
    labor::svc5::fnLetturaArchivioDipPREC_W32(&richiesta, visitatore, &totali);
}

// A previous employment kept out of the benefit totals: certification only, or a direct transfer.
bool rapportoEscluso(const char* r) {
    return pds::lettera(r, dp::DPR_SOLO_CERTIFICAZIONE) == 'S' ||
           pds::lettera(r, dp::DPR_PASSAGGIO_DIRETTO) == 'S';
}

// The earlier employer is another one: a tax code given that is not the company's.
bool altroSostituto(const char* ditta, const char* rapporto) {
    const std::string_view codice = pds::testo(rapporto, dp::DPR_CODICE_FISCALE_DATORE);
    if (codice.find_first_not_of(" \0", 0, 2) == std::string_view::npos) return false;
    return codice != pds::testo(ditta, pds::ditte::DT_CODICE_FISCALE);
}

void salva(char* record, const pds::Campo& campo, Dec valore) {
    if (record != nullptr) pds::setDec(record, campo, valore);
}

// The FRIPRE benefit counts with FRIBEN from 2020.
bool contaBenefit(const char* record, const pds::Campo& campo, int anno) {
    return personalizzazione(record, campo, "FRIBEN") ||
           (anno >= 2020 && personalizzazione(record, campo, "FRIPRE"));
}

// 1 when a dependent child (or a member in a child's place) is marked in any month of the year.
bool figliACarico(int anno, int dipendente) {
    namespace df = pds::detrfam;
    isam::ArchivioAperto detrfam("detrfam", 'r', 'm');
    if (!detrfam || detrfam.lunghezzaRecord() < df::tracciato.lunghezza) return false;
    std::vector<char> immagine(static_cast<std::size_t>(detrfam.lunghezzaRecord()), 0);
    char* r = immagine.data();
    pds::setLettera(r, df::DF_TIPO, 'A');
    pds::setIntero(r, df::DF_ANNO, anno);
    pds::setIntero(r, df::DF_DIPENDENTE, dipendente);
    pds::setIntero(r, df::DF_PROGRESSIVO, 0);
    for (int rc = detrfam.leggiDaChiave(immagine); rc == 0;
         rc = detrfam.leggiSuccessivo(immagine)) {
        if (pds::lettera(r, df::DF_TIPO) != 'A' || pds::intero(r, df::DF_ANNO) != anno ||
            pds::intero(r, df::DF_DIPENDENTE) != dipendente)
            break;
        const char parentela = pds::lettera(r, df::DF_PARENTELA);
        if (parentela != 'P' && parentela != 'F') continue;
        for (int m = 0; m < df::DF_MESI.ripetizioni; ++m)
            if (pds::lettera(r, df::DF_MESI, m) != 'N') return true;
    }
    return false;
}

}  // namespace

int fnSommaBenefitBustaControllo(char* busta, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    vociBusta(busta, t.anagrafica, [&](int, const char* definizione, Dec importo) {
        if (contaBenefit(definizione, ca::CA_CLASSE, anno))
            t.benefit += importo;
        else if (personalizzazione(definizione, ca::CA_CLASSE, "COMNAT"))
            t.tassati += importo;
    });
    return PROSEGUI;
}

int fnSommaBenefitBustaAnno(char* busta, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    const bool aggiornata = pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S';
    const int anno = pds::intero(busta, bu::BU_ANNO);
    vociBusta(busta, t.anagrafica, [&](int codice, const char* definizione, Dec importo) {
        const bool bonus = personalizzazione(definizione, ca::CA_CLASSE, "BONBEN");
        // A payslip already carried onto the card gives only its fuel bonus, unless the year is
        // being worked again.
        if (!t.riaperta && aggiornata && !bonus) return;
        if (contaBenefit(definizione, ca::CA_CLASSE, anno)) {
            t.ex += importo;
        } else if (personalizzazione(definizione, ca::CA_CLASSE, "FRBECO") ||
                   codice == CAUSALE_RESTITUZIONE_BENEFIT) {
            t.co += importo;
            if (pds::lettera(definizione, ca::CA_SEGNO) == '-' && !aggiornata) t.ng += importo;
        } else if (personalizzazione(definizione, ca::CA_CLASSE, "FRBEAZ")) {
            t.az += importo;
        } else if (personalizzazione(definizione, ca::CA_CLASSE, "COMNAT")) {
            t.tx += importo;
        } else if (bonus && anno < 2023) {
            const char fiscale = pds::lettera(definizione, ca::CA_CODICE_FISCALE);
            if (fiscale == '0') t.be += importo;
            if (fiscale == '1') t.bt += importo;
        } else if (codice == CAUSALE_RETTIFICA_RESTITUZIONE_BENEFIT) {
            t.ng -= importo;
        }
    });
    return PROSEGUI;
}

int fnSommaBenefitRapportoPrecedenteControllo(char* rapporto, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    if (rapportoEscluso(rapporto) || altroSostituto(t.ditta, rapporto)) return PROSEGUI;
    t.sx += pds::dec(rapporto, dp::DPR_BENEFIT_ESENTI);
    t.pe += pds::dec(rapporto, dp::DPR_BENEFIT_AZIENDA);
    t.sc += pds::dec(rapporto, dp::DPR_BENEFIT_TASSATI);
    return PROSEGUI;
}

int fnSommaBenefitRapportoPrecedente(char* rapporto, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    if (rapportoEscluso(rapporto)) return PROSEGUI;
    const Dec a = pds::dec(rapporto, dp::DPR_BENEFIT_ESENTI);
    const Dec b = pds::dec(rapporto, dp::DPR_BENEFIT_AZIENDA);
    const Dec c = pds::dec(rapporto, dp::DPR_BENEFIT_TASSATI);
    // An employment that alone passed the limit has already been taxed in full.
    const bool oltre = a + b + c > t.limite;
    if (altroSostituto(t.ditta, rapporto)) {
        t.pe += a + b + c;
        if (oltre) t.db += a + b + c;
    } else {
        t.sx += a;
        t.pe += b;
        t.sc += c;
        if (oltre) {
            t.da += a;
            t.db += b;
            t.dc += c;
        }
    }
    return PROSEGUI;
}

void fnLimiteEsenzioneFringeBenefit(CalcoloBustaContext* ctx, char* limite) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const char* predefinito = anno == 2020 || anno == 2021 ? "516.46"
                              : anno == 2022               ? "3000.00"
                                                           : "258.23";
    Dec valore = *Dec::daTesto(predefinito);
    if (anno >= 2023) {
        std::vector<char> detraz(DIMENSIONE_RECORD, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'O', "/usr/base/detraz", detraz.data(),
                                                0) > 0) {
            const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
            // Without the employee's F data the family members decide.
            std::vector<char> datiF(DIMENSIONE_RECORD, 0);
            const char scelta = labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
                                    datiF.data(), anno, dipendente, 1, 1) == 0
                                    ? pds::lettera(datiF.data(), pds::dipf::DF_LIMITE_BENEFIT)
                                    : ' ';
            const bool conFigli =
                scelta == '2' || (scelta != '3' && figliACarico(anno, dipendente));
            const Dec tabella =
                pds::dec(detraz.data(), conFigli ? pds::detraz::DZ_LIMITE_BENEFIT_FIGLI
                                                 : pds::detraz::DZ_LIMITE_BENEFIT);
            if (!tabella.zero()) valore = tabella;
        }
    }
    valore.salva(limite, 7);
}

int fnControllaLimiteFringeBenefit(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta) {
    if (ditta == nullptr) ditta = ctx->recordDitta;
    salva(ctx->datiSBuste, pds::sbuste::SB_BENEFIT_ESENTI_BUSTA, Dec{});
    if (bustaDiFineAnno(busta)) return 0;
    std::vector<char> scheda, supplementari;
    if (!leggiSchedaESupplementari(anagrafica, scheda, supplementari)) return 0;
    char campoLimite[7];
    fnLimiteEsenzioneFringeBenefit(ctx, campoLimite);
    const Dec limite = Dec::carica(campoLimite, 7);
    const int anno = pds::intero(busta, bu::BU_ANNO);

    Dec friben, fripre, benefit, tassati;
    int ultima = -1;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = riga(ctx, n);
        const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
        const bool esente = personalizzazione(r, rcb::RCB_PERSONALIZZAZIONE, "FRIBEN");
        const bool premio =
            anno >= 2020 && personalizzazione(r, rcb::RCB_PERSONALIZZAZIONE, "FRIPRE");
        if (esente || premio) {
            (esente ? friben : fripre) += importo;
            benefit += importo;
            pds::setLettera(r, rcb::RCB_FORZATURA, ' ');
            pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '0');
            pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '0');
            ultima = n;
        } else if (personalizzazione(r, rcb::RCB_PERSONALIZZAZIONE, "COMNAT")) {
            tassati += importo;
        }
    }
    if (!benefit.zero()) {
        benefit += pds::dec(supplementari.data(), pds::dipa::DA_BENEFIT_ESENTI_ESTERNI);
        tassati += pds::dec(scheda.data(), dip::DIP_N_BENEFIT_TASSATI);
        TotaliBenefit totali;
        totali.anagrafica = anagrafica;
        totali.ditta = ditta;
        leggiBusteAnno(busta, -1, fnSommaBenefitBustaControllo, totali);
        benefit += totali.benefit;
        tassati += totali.tassati;
        leggiRapportiPrecedenti(ditta, scheda.data(), fnSommaBenefitRapportoPrecedenteControllo,
                                totali);
        const Dec precedenti = totali.sx + totali.pe + totali.sc;
        if (benefit + tassati + precedenti > limite) {
            for (int n = 0; n <= ultima; ++n) {
                char* r = riga(ctx, n);
                if (!contaBenefit(r, rcb::RCB_PERSONALIZZAZIONE, anno)) continue;
                pds::setLettera(r, rcb::RCB_FORZATURA, 'Y');
                pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '1');
                pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '1');
            }
            if (ctx->preparazioneCausali.avvisoBenefit == 1) {
                char importo[16];
                std::snprintf(importo, sizeof importo, "%12s", limite.testo(2).c_str());
                base::FormatStr(importo, 5, 12, 2);
                std::string_view valore(importo);
                valore.remove_prefix(std::min(valore.find_first_not_of(' '), valore.size()));
                const std::string testo =
                    "Con l'importo del benefit erogato in busta risulta superato il limite di " +
                    std::string(valore) +
                    " euro e pertanto i benefit erogati risultano assoggettabili a contribuzione "
                    "previdenziale ed a ritenuta fiscale per l'intero importo erogato.Gli importi "
                    "erogati nella presente busta verranno interamente assoggettati a ritenute "
                    "fiscali e previdenziali. Gli importi precedentemente erogati e gli eventuali "
                    "benefit erogati da altri sostituti verranno assoggettati in fase di "
                    "conguaglio.";
                if (pds::lettera(busta, bu::BU_NON_ATTIVO) != 'N') {
                    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
                    ctx->preparazioneCausali.avvisoBenefit = 2;
                }
            }
        }
    }
    salva(ctx->datiSBuste, pds::sbuste::SB_BENEFIT_ESENTI_BUSTA,
          anno >= 2020 ? friben + fripre : friben);
    return 0;
}

void sbCalcolaFringeBenefitSoglia(CalcoloBustaContext* ctx, const char* ditta,
                                  const char* anagrafica, char* busta) {
    if (ditta == nullptr) ditta = ctx->recordDitta;
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_ESENTI_ANNO, Dec{});
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_RAPPORTI_PRECEDENTI, Dec{});
    const int anno = pds::intero(busta, bu::BU_ANNO);
    TotaliBenefit totali;
    totali.anagrafica = anagrafica;
    totali.ditta = ditta;
    Dec &ex = totali.ex, &tx = totali.tx, &pe = totali.pe, &be = totali.be, &bt = totali.bt;
    Dec &sx = totali.sx, &sc = totali.sc, &da = totali.da, &db = totali.db, &dc = totali.dc;
    Dec &co = totali.co, &az = totali.az, &ng = totali.ng, &limite = totali.limite;
    Dec regolato;
    std::vector<char> scheda, supplementari;
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && bustaDiFineAnno(busta) &&
        leggiSchedaESupplementari(anagrafica, scheda, supplementari)) {
        char campoLimite[7];
        fnLimiteEsenzioneFringeBenefit(ctx, campoLimite);
        limite = Dec::carica(campoLimite, 7);
        regolato = pds::dec(supplementari.data(), pds::dipa::DA_BENEFIT_REGOLATI);
        totali.riaperta = ctx->tipoConguaglio == 1;
        if (!totali.riaperta) {
            ex = pds::dec(supplementari.data(), pds::dipa::DA_BENEFIT_ESENTI_ESTERNI);
            tx = pds::dec(scheda.data(), dip::DIP_N_BENEFIT_TASSATI);
        }
        for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
            const char* r = riga(ctx, n);
            const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
            if (contaBenefit(r, rcb::RCB_PERSONALIZZAZIONE, anno)) {
                ex += importo;
            } else if (personalizzazione(r, rcb::RCB_PERSONALIZZAZIONE, "COMNAT")) {
                tx += importo;
            } else if (anno < 2023 && personalizzazione(r, rcb::RCB_PERSONALIZZAZIONE, "BONBEN")) {
                const char fiscale = pds::lettera(r, rcb::RCB_CODICE_FISCALE);
                if (fiscale == '0') be += importo;
                if (fiscale == '1') bt += importo;
            }
        }
        leggiBusteAnno(busta, 0, fnSommaBenefitBustaAnno, totali);
        leggiRapportiPrecedenti(ditta, scheda.data(), fnSommaBenefitRapportoPrecedente, totali);
    }

    const Dec soglia200 = Dec::daIntero(200);
    be = be > soglia200 ? be - soglia200 : Dec{};
    tx += bt;
    ex += sx;
    ex += be;
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_ESENTI_ANNO, ex);
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_RAPPORTI_PRECEDENTI, pe);
    salva(ctx->datiSBuste, pds::sbuste::SB_BENEFIT_TASSATI_ANNO, tx + sc);
    const Dec totale = ex + pe + tx + sc;

    auto rimuoviRestituzioni = [&] {
        sbEliminaRighePersonalizzazioneTipo(ctx, "FRBECO", '-');
        fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RESTITUZIONE_BENEFIT);
    };
    auto importo7 = [](Dec v, char* campo) { v.salva(campo, 7); };
    if (totale > limite) {
        ex = ex - da - co + sc - dc;
        if (regolato > Dec{}) ex -= regolato;
        if (ex < Dec{}) ex = Dec{};
        rimuoviRestituzioni();
        pe = pe - db - az;
        if (pe < Dec{}) pe = Dec{};
    } else {
        tx += regolato;
        if (tx <= Dec{}) {
            ex = Dec{};
            pe = Dec{};
        } else {
            rimuoviRestituzioni();
            if (ng < Dec{}) tx += ng;
            if (tx > Dec{}) {
                char valore[7];
                importo7(tx, valore);
                if (pds::lettera(ditta, pds::ditte::DT_OPZIONE_BENEFIT) == 'X' || anno >= 2023)
                    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_RESTITUZIONE_BENEFIT, 'C',
                                                 nullptr, valore, valore, 1);
                else
                    fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBECO", '-');
            }
            sbEliminaRighePersonalizzazioneTipo(ctx, "FRBECO", '+');
            sbEliminaRighePersonalizzazioneTipo(ctx, "FRBEAZ", '+');
            return;
        }
    }
    char valore[7];
    if (ex.zero()) {
        sbEliminaRighePersonalizzazione(ctx, "FRBECO");
        fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RESTITUZIONE_BENEFIT);
    } else {
        importo7(ex, valore);
        fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBECO", '+');
    }
    if (pe.zero()) {
        sbEliminaRighePersonalizzazioneTipo(ctx, "FRBEAZ", '+');
    } else {
        importo7(pe, valore);
        fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBEAZ", '+');
    }
}

}  // namespace kal::payslip
