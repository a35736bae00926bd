#include "payslip_engine/causali/righe_automatiche.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/prospetti_busta.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

// The subjection character of a row that a base looks at; null for a kind without one.
const pds::Campo* carattereDellaBase(int tipoBase) {
    switch (tipoBase) {
        case 0:
            return &rcb::RCB_CODICE_FISCALE;
        case 1:
            return &rcb::RCB_CODICE_PREVIDENZIALE;
        case 2:
            return &rcb::RCB_CODICE_CASSA_EDILE;
        case 3:
            return &rcb::RCB_CODICE_TFR;
        case 4:
            return &rcb::RCB_CLASSE_ASSENZA;
        case 5:
            return &rcb::RCB_CATEGORIA;
        default:
            return nullptr;
    }
}

// A domestic worker with at least one of the board and lodging switches on.
bool colfConVittoAlloggio(const char* anagrafica) {
    if (pds::lettera(anagrafica, dip::DIP_LAVORATORE_DOMESTICO) != 'S') return false;
    for (int i = 0; i < dip::DIP_VITTO_ALLOGGIO.ripetizioni; ++i)
        if (pds::lettera(anagrafica, dip::DIP_VITTO_ALLOGGIO, i) == 'S') return true;
    return false;
}

// The event entries of a day of the attendance sheet that the board's attendance looks at.
constexpr int EVENTI_PRESENZA_VITTO = 4;

bool eventoDiAssenzaCoperta(std::string_view classe) {
    for (const char* c : {"MAL", "MAO", "INF", "MAF"})
        if (classe.starts_with(c)) return true;
    return false;
}

bool giornoNeiPeriodi(int32_t giorno, const PeriodoProspetto* periodi) {
    for (int i = 0; i < MASSIMO_PERIODI_PROSPETTI; ++i)
        if (periodi[i].inizio != 0 && giorno >= periodi[i].inizio && giorno <= periodi[i].fine)
            return true;
    return false;
}

// The quantity of an unpaid-leave row in the unit of the payslip's paid quantity: days times the
// daily hours for a part-timer with monthly hours of his own (whose paid quantity is in hours),
// hours divided by the daily hours for the others (paid in days); zero for another unit, and for
// hours when the master has no daily hours to divide by.
Dec quantitaAssing(const CalcoloBustaContext* ctx, const char* r) {
    const Dec quantita = pds::dec(r, rcb::RCB_ORE);
    const Dec oreGiorno = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
    const bool inOre = fnDipendentePartTime(ctx) != 0;
    switch (pds::lettera(r, rcb::RCB_UNITA)) {
        case 'G':
            return inOre ? quantita * oreGiorno : quantita;
        case 'H':
            if (inOre) return quantita;
            return oreGiorno.zero() ? Dec{} : Dec::dividi(quantita, oreGiorno);
        default:
            return {};
    }
}

}  // namespace

void sbSottraiRigheASSING(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || ctx->gestionePresenze != 0) return;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') return;
    Dec valore;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n)
        if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, "ASSING"))
            valore = quantitaAssing(ctx, riga(ctx, n));
    char campo[7];
    valore.salva(campo, 7);
    base::KalArrot(campo, 0, 3, 7, 3, base::ARROTONDA_VICINO);
    Dec pagati = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) - Dec::carica(campo, 7);
    if (pagati < Dec{}) pagati = Dec{};
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, pagati);
    sbElementiPagaDaContratto(ctx, altriDati);
}

void sbRipristinaQuantitaRigaASSING(CalcoloBustaContext* ctx, char* altriDati, const char* testo,
                                    int n) {
    if (ctx == nullptr || testo == nullptr || ctx->gestionePresenze != 0 || n < 0 || n >= RIGHE)
        return;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return;
    const char* r = riga(ctx, n);
    if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, std::string_view(testo, strnlen(testo, 6))))
        return;
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE,
                pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) + quantitaAssing(ctx, r));
    sbElementiPagaDaContratto(ctx, altriDati);
}

void sbInserisciCausaleRICODE(CalcoloBustaContext* ctx, char* busta) {
    const Dec netto = pds::dec(busta, bu::BU_NETTO_EURO);
    const Dec credito = pds::dec(busta, bu::BU_CREDITO_DA_RESTITUIRE);
    const bool daNetto = netto > Dec{};
    if (!daNetto && credito <= Dec{}) return;
    // The refund must reach the payslip: without a free row the amounts stay where they are.
    const int n = fnPrimaRigaLibera(ctx);
    if (n < 0) {
        sbErroreBusta(99,
                      "Attenzione !! Nessuna riga libera per la causale RICODE: l'importo resta "
                      "da rimborsare nelle buste successive");
        return;
    }
    const char segno = daNetto ? '-' : '+';
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazioneTipo("RICODE", segno, definizione) != 1) return;
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;

    char importo[7];
    std::memcpy(importo,
                pds::posto(busta, daNetto ? bu::BU_NETTO_EURO : bu::BU_CREDITO_DA_RESTITUIRE),
                sizeof importo);
    if (daNetto) {
        pds::setDec(busta, bu::BU_NETTO_LIRE, Dec{});
        pds::setDec(busta, bu::BU_NETTO_EURO, Dec{});
    } else {
        pds::setDec(busta, bu::BU_CREDITO_DA_RESTITUIRE, Dec{});
    }

    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    const Dec valore = Dec::carica(importo, 7);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
}

Dec fnImpostaRigaDeduzioneNoTax(CalcoloBustaContext* ctx, int n, const char* definizione,
                                const Dec& deduzione) {
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = ctx->righeCausali[n];
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, deduzione);
    const Dec firmata = pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -deduzione : deduzione;
    pds::setDec(r, rcb::RCB_IMPORTO, firmata);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    return firmata;
}

int fnCalcolaDeduzioneNOTAX(CalcoloBustaContext* ctx, char* busta) {
    namespace ab = pds::abuste;
    if (ctx == nullptr || busta == nullptr) return 0;
    if (pds::lettera(busta, bu::BU_MODO_NOTAX) == ' ')
        pds::setLettera(busta, bu::BU_MODO_NOTAX, 'N');
    const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
    if ((annoFiscale != 0 ? annoFiscale : pds::intero(busta, bu::BU_ANNO)) <= 2002) return 0;

    int riga = -1;
    Dec importoRiga;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        if (!pds::inizia(ctx->righeCausali[n], rcb::RCB_PERSONALIZZAZIONE, "NOTAX")) continue;
        riga = n;
        const Dec a = pds::dec(ctx->righeCausali[n], rcb::RCB_IMPORTO);
        importoRiga = a.segno() < 0 ? -a : a;
        break;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N') {
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    std::vector<char> numerica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), 1, 1) != 0)
        return 1;

    const bool stagionale = pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S';
    const int giorniPeriodo = pds::intero(busta, bu::BU_GIORNI_NOTAX);
    char* conguaglio = ctx->datiNuovoConguaglio;
    const char modo = pds::lettera(busta, bu::BU_MODO_NOTAX);
    const Dec imponibile = Dec::carica(ctx->datiBusta.importoNoTax, 7);
    char* campoImponibile = pds::posto(busta, bu::BU_IMPONIBILE_IRPEF);

    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') {
        // A payslip typed by hand: its row's amount comes back out of the taxable income.
        if (riga >= 0) {
            char importo[7];
            pds::dec(ctx->righeCausali[riga], rcb::RCB_IMPORTO).salva(importo, 7);
            LogCalcoliArg d1{}, d2{};
            const LogCalcoliArg imponibileArg = fnLogArgTesto(&d1, "Imponibile fiscale");
            const LogCalcoliArg deduzioneArg = fnLogArgTesto(&d2, "Deduzione No Tax Area");
            if (pds::lettera(ctx->righeCausali[riga], rcb::RCB_SEGNO) == '-')
                piu_dec_log(ctx, 'Q', "&", campoImponibile, imponibileArg, importo, deduzioneArg,
                            campoImponibile, imponibileArg);
            else
                meno_dec_log(ctx, 'Q', "&", campoImponibile, imponibileArg, importo, deduzioneArg,
                             campoImponibile, imponibileArg);
        }
        sbCompattaRigheCausali(ctx);
        return 0;
    }

    Dec deduzione;
    if (giorniPeriodo == 0 && stagionale) {
        const bool nuova = ctx->modoCalcolo == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESI_PRECEDENTI) == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESE) == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_ANNO_BASE) == 0;
        const int richiesta = nuova || ctx->flagHost == 1 ? 1 : 2;
        char risultato[7] = {};
        sbCalcolaDeduzioneNoTaxAreaLavStag(ctx, busta, conguaglio, risultato, 0, richiesta, 0);
        ctx->flagHost = 0;
        deduzione = Dec::carica(risultato, 7);
    } else if (!stagionale) {
        if (giorniPeriodo == 0) sbCalcolaDeduzioneNoTaxArea(ctx, busta, 1);
        const int giorni = pds::intero(busta, bu::BU_GIORNI_NOTAX);
        // Without the days of the deduction period there is nothing to spread: no deduction.
        if (giorni > 0) {
            const Dec periodo = Dec::daIntero(giorni);
            const Dec giornaliera =
                giorni < 365 && pds::lettera(busta, bu::BU_NOTAX_BASE_PER_GIORNI) == 'S'
                    ? Dec::dividi(pds::dec(busta, bu::BU_NOTAX_QUOTA_BASE), Dec::daIntero(365)) +
                          Dec::dividi(pds::dec(busta, bu::BU_NOTAX_QUOTA_AGGIUNTIVA), periodo)
                    : Dec::dividi(pds::dec(busta, bu::BU_NOTAX_DEDUZIONE), periodo);
            deduzione = giornaliera * Dec::daIntero(pds::intero(busta, bu::BU_GIORNI_DETRAZIONE));
        }
    }
    char arrotondata[7];
    deduzione.salva(arrotondata, 7);
    labor::svc4::fnArrotondLire_EuroW32(arrotondata, 0, valoriModulo().flagValuta);
    deduzione = Dec::carica(arrotondata, 7);
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (modo == 'M') deduzione = importoRiga;
    if (deduzione > imponibile) deduzione = imponibile.segno() > 0 ? imponibile : Dec{};

    auto aggiungiConcessa = [&](Dec importo) {
        if (giorniPeriodo == 0 && stagionale)
            pds::setDec(conguaglio, ab::AB_NC_NOTAX_CONCESSA_STAGIONALE,
                        pds::dec(conguaglio, ab::AB_NC_NOTAX_CONCESSA_STAGIONALE) +
                            (importo.segno() < 0 ? -importo : importo));
    };
    const Dec imponibileBusta = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (riga >= 0 && (imponibileBusta.segno() <= 0 || deduzione.segno() <= 0)) {
        fnEliminaRigaCausale(ctx, riga);
    } else if (deduzione.segno() > 0) {
        const bool rinnova =
            imponibileBusta.segno() > 0 &&
            ((riga < 0 && (modo == 'S' || modo == 'N')) ||
             (riga >= 0 && importoRiga > imponibile) || modo == 'G' || modo == 'R' ||
             deduzione > importoRiga ||
             (stagionale && modo != 'M' && modo != 'C' && deduzione != importoRiga));
        if (rinnova) {
            char definizione[DIMENSIONE_RECORD] = {};
            const int n = riga >= 0 ? riga : fnPrimaRigaLibera(ctx);
            if (n >= 0 && fnLeggiCausalePersonalizzazione("NOTAX", definizione) == 1 &&
                fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) == 0) {
                const Dec firmata = fnImpostaRigaDeduzioneNoTax(ctx, n, definizione, deduzione);
                pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, imponibileBusta + firmata);
                pds::setLettera(busta, bu::BU_MODO_NOTAX, 'S');
                aggiungiConcessa(deduzione);
            }
        } else if (riga >= 0) {
            const Dec firmata = pds::dec(ctx->righeCausali[riga], rcb::RCB_IMPORTO);
            pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, imponibileBusta + firmata);
            aggiungiConcessa(firmata);
        }
    }
    sbCompattaRigheCausali(ctx);
    return 0;
}

int fnAssuntoEntroMeseConFlag(const pds::Campo& flag, int anno, int mese, int dipendente) {
    std::vector<char> anagrafica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, 1,
                                                          1) != 0)
        return 0;
    if (pds::lettera(anagrafica.data(), flag) != 'S') return 0;
    const core::DataCivile data =
        core::dataDaNumero(pds::data(anagrafica.data(), dip::DIP_DATA_SOSPENSIONE));
    return data.anno > anno || (data.anno == anno && data.mese >= mese) ? 1 : 0;
}

int fnIsAgevolazioneAttiva2018_2021(const char* busta, const char* datiSupplementari) {
    if (pds::lettera(datiSupplementari, pds::dipa::DA_AGEVOLAZIONE_2018_2021) != 'S') return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return (anno >= 2018 && anno <= 2020) || (anno == 2021 && pds::intero(busta, bu::BU_MESE) <= 10)
               ? 1
               : 0;
}

void sbSommaRigheTestataAssoggettate(CalcoloBustaContext* ctx, int includiBusta, int tipoBase,
                                     char confronto, char carattere, char* totale) {
    Dec somma;
    if (includiBusta != 0) {
        const char* busta = ctx->recordBusta;
        somma += pds::dec(busta, bu::BU_PAGA_BASE);
        somma += pds::dec(busta, bu::BU_CONTINGENZA);
        somma += pds::dec(busta, bu::BU_SUPERMINIMO);
        if (!(tipoBase == 3 &&
              fnIsAgevolazioneAttiva2018_2021(busta, ctx->datiSupplementariDipendente) == 1))
            somma += pds::dec(busta, bu::BU_SCATTI);
    }
    const pds::Campo* campo = carattereDellaBase(tipoBase);
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO) != 'T' || campo == nullptr) continue;
        const bool uguale = pds::lettera(r, *campo) == carattere;
        if ((confronto == '=' && uguale) || (confronto == '!' && !uguale))
            somma += pds::dec(r, rcb::RCB_IMPORTO);
    }
    somma.salva(totale, 7);
}

void sbValoreGiornalieroVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica,
                                      char* importo) {
    Dec valore;
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    if (fnLeggiTcolf(pds::intero(ctx->recordBusta, bu::BU_ANNO), tabella.data()) == 0) {
        for (int i = 0; i < dip::DIP_VITTO_ALLOGGIO.ripetizioni; ++i)
            if (pds::lettera(anagrafica, dip::DIP_VITTO_ALLOGGIO, i) == 'S')
                valore += pds::dec(tabella.data(), pds::tcolf::TCF_VALORE_VITTO_ALLOGGIO, i);
    }
    valore.salva(importo, 7);
}

void sbInserisciRigheVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica) {
    if (!colfConVittoAlloggio(anagrafica) || pds::lettera(ctx->recordBusta, bu::BU_GENERE) != 'B')
        return;
    char valore[7];
    sbValoreGiornalieroVittoAlloggio(ctx, anagrafica, valore);
    fnImpostaRigaPersonalizzazione(ctx, "VITALL", 'C', valore);
    fnImpostaRigaPersonalizzazione(ctx, "INDSOS", 'C', nullptr);
}

void fnGiorniPresenzaINDSOS(CalcoloBustaContext* ctx, int* giorni) {
    *giorni = 0;
    const char* busta = ctx->recordBusta;
    PeriodoProspetto periodi[MASSIMO_PERIODI_PROSPETTI] = {};
    const bool conPeriodi = fnPeriodiProspettiBusta(ctx, busta, periodi) > 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return;
    const int primo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO)).giorno;
    const int ultimo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).giorno;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    std::vector<char> evento(DIMENSIONE_RECORD, 0);
    for (int giorno = primo; giorno >= 1 && giorno <= ultimo; ++giorno) {
        if (leggiGiornoFoglio(pres, r, dipendente, ctx->annoRiferimento, ctx->meseRiferimento,
                              giorno) != 0)
            continue;
        const int32_t data = core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, giorno);
        for (int k = 0; k < EVENTI_PRESENZA_VITTO; ++k) {
            std::fill(evento.begin(), evento.end(), '\0');
            if (fnLeggiTabellaEventi(pds::intero(r.data(), pds::pres::PR_EVENTO, k),
                                     evento.data()) != 1 ||
                pds::lettera(evento.data(), pds::eventi::EV_PRESENZA_VITTO) != 'S')
                continue;
            if (!eventoDiAssenzaCoperta(pds::testo(evento.data(), pds::eventi::EV_MARCA)) ||
                !conPeriodi || !giornoNeiPeriodi(data, periodi)) {
                ++*giorni;
                break;
            }
        }
    }
}

void sbAggiornaRigaINDSOS(CalcoloBustaContext* ctx, int n, const char* anagrafica) {
    if (n < 0 || n >= RIGHE || !colfConVittoAlloggio(anagrafica) ||
        pds::lettera(ctx->recordBusta, bu::BU_GENERE) != 'B')
        return;
    if (fnTrovaRigaPersonalizzazione(ctx, "INDVIT") < 0) {
        char valore[7];
        sbValoreGiornalieroVittoAlloggio(ctx, anagrafica, valore);
        fnImpostaRigaPersonalizzazione(ctx, "INDSOS", 'C', valore);
        // The setting compacts the table: the row is looked for again.
        n = fnTrovaRigaPersonalizzazione(ctx, "INDSOS");
        if (n < 0) return;
    } else {
        pds::setDec(riga(ctx, n), rcb::RCB_ORE, Dec{});
    }
    if (pds::dec(riga(ctx, n), rcb::RCB_ORE) == Dec{}) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
    }
}

}  // namespace kal::payslip
