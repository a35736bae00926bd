#include "payslip_engine/causali/fringe_benefit.hpp"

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
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/limite_fringe_benefit.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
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
                    labor::TotaliBenefit& totali) {
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), flag, visitatore, &totali);
}

// The previous employments of the worker the numeric card names, through the visitor.
void leggiRapportiPrecedenti(const char* ditta, const char* scheda,
                             labor::svc5::VisitatoreDipPrec visitatore,
                             labor::TotaliBenefit& totali) {
    labor::svc5::StrutturaArchDipPrec richiesta;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&richiesta);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &richiesta, "pag", pds::intero(ditta, pds::ditte::DT_DITTA), scheda) != 0)
        return;
    labor::svc5::fnLetturaArchivioDipPREC_W32(&richiesta, visitatore, &totali);
}

void salva(char* record, const pds::Campo& campo, Dec valore) {
    if (record != nullptr) pds::setDec(record, campo, valore);
}

// The FRIPRE benefit counts with FRIBEN from 2020.
bool contaBenefit(const char* record, const pds::Campo& campo, int anno) {
    return personalizzazione(record, campo, "FRIBEN") ||
           (anno >= 2020 && personalizzazione(record, campo, "FRIPRE"));
}

}  // namespace

int fnSommaBenefitBustaControllo(char* busta, void* dati) {
    auto& t = *static_cast<labor::TotaliBenefit*>(dati);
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
    auto& t = *static_cast<labor::TotaliBenefit*>(dati);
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

void fnLimiteEsenzioneFringeBenefit(CalcoloBustaContext* ctx, char* limite) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // Without the employee's F data the family members decide.
    char scelta = ' ';
    if (anno >= 2023) {
        std::vector<char> datiF(DIMENSIONE_RECORD, 0);
        if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(datiF.data(), anno,
                                                                         dipendente, 1, 1) == 0)
            scelta = pds::lettera(datiF.data(), pds::dipf::DF_LIMITE_BENEFIT);
    }
    labor::fnLimiteFringeBenefitAnno(anno, scelta, dipendente).salva(limite, 7);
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
        labor::TotaliBenefit totali;
        totali.anagrafica = anagrafica;
        totali.codiceFiscaleDitta = pds::testo(ditta, pds::ditte::DT_CODICE_FISCALE);
        leggiBusteAnno(busta, -1, fnSommaBenefitBustaControllo, totali);
        benefit += totali.benefit;
        tassati += totali.tassati;
        leggiRapportiPrecedenti(ditta, scheda.data(),
                                labor::fnSommaBenefitRapportoPrecedenteControllo, totali);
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
                const std::string testo = labor::fnTestoLimiteBenefitSuperato(limite);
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
    labor::TotaliBenefit totali;
    totali.anagrafica = anagrafica;
    totali.codiceFiscaleDitta = pds::testo(ditta, pds::ditte::DT_CODICE_FISCALE);
    Dec &ex = totali.ex, &tx = totali.tx, &be = totali.be, &bt = totali.bt;
    Dec& limite = totali.limite;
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
        leggiRapportiPrecedenti(ditta, scheda.data(), labor::fnSommaBenefitRapportoPrecedente,
                                totali);
    }

    const labor::EsitoBenefitAnno esito = labor::fnEsitoBenefitAnno(totali, regolato);
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_ESENTI_ANNO, esito.esentiAnno);
    salva(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_BENEFIT_RAPPORTI_PRECEDENTI,
          esito.rapportiPrecedenti);
    salva(ctx->datiSBuste, pds::sbuste::SB_BENEFIT_TASSATI_ANNO, esito.tassatiAnno);

    sbEliminaRighePersonalizzazioneTipo(ctx, "FRBECO", '-');
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RESTITUZIONE_BENEFIT);
    char valore[7];
    if (esito.esito == labor::EsitoBenefitAnno::Esito::Restituzione) {
        if (esito.restituzione > Dec{}) {
            esito.restituzione.salva(valore, 7);
            if (pds::lettera(ditta, pds::ditte::DT_OPZIONE_BENEFIT) == 'X' || anno >= 2023)
                fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_RESTITUZIONE_BENEFIT, 'C', nullptr,
                                             valore, valore, 1);
            else
                fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBECO", '-');
        }
        sbEliminaRighePersonalizzazioneTipo(ctx, "FRBECO", '+');
        sbEliminaRighePersonalizzazioneTipo(ctx, "FRBEAZ", '+');
        return;
    }
    if (esito.conguaglio.zero()) {
        sbEliminaRighePersonalizzazione(ctx, "FRBECO");
    } else {
        esito.conguaglio.salva(valore, 7);
        fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBECO", '+');
    }
    if (esito.conguaglioAzienda.zero()) {
        sbEliminaRighePersonalizzazioneTipo(ctx, "FRBEAZ", '+');
    } else {
        esito.conguaglioAzienda.salva(valore, 7);
        fnImpostaRigaPersonalizzazioneSegnoImporto(ctx, valore, "FRBEAZ", '+');
    }
}

}  // namespace kal::payslip
