#include "payslip_engine/imposta/ulteriore_detrazione.hpp"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/detrazioni_familiari.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/registro_azienda.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;

constexpr int DIMENSIONE = 2048;
constexpr int BUFFER_FAMILIARI = 4096;

// January or February that the company makes its adjustment month.
bool meseConguaglioInizioAnno(const CalcoloBustaContext* ctx, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

bool differito(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// The row of the item `personalizzazione` with sign `segno` at `n` carrying `importo` in the unit
// and final columns (the unit column with the row's sign); false when the item is missing or may
// not stand on this payslip.
bool impostaRigaRimborso(CalcoloBustaContext* ctx, int n, const char* personalizzazione, char segno,
                         Dec importo, bool unitarioConSegno) {
    std::vector<char> definizione(DIMENSIONE, '\0');
    if (fnLeggiCausalePersonalizzazioneTipo(personalizzazione, segno, definizione.data()) != 1)
        return false;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0)
        return false;
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    char* r = riga(ctx, n);
    const bool negativa = unitarioConSegno && pds::lettera(r, rcb::RCB_SEGNO) == '-';
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, negativa ? -importo : importo);
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
    return true;
}

// The UDATT items paid by the payslips the walk visits.
int sommaUdatt(char* busta, void* dati) {
    char causali[DIMENSIONE] = {};
    char importo[7] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) == 0 &&
        labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, "UDATT ", '+', 0) == 0)
        *static_cast<Dec*>(dati) += Dec::carica(importo, 7);
    return 1;
}

// Whether a used row of one of the personalisations given (each compared on its own length)
// has a final amount above zero.
bool rigaDaRimborsare(const CalcoloBustaContext* ctx,
                      std::initializer_list<std::string_view> voci) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::dec(r, rcb::RCB_IMPORTO).segno() <= 0) continue;
        for (std::string_view v : voci)
            if (valori::personalizzazione(r, v)) return true;
    }
    return false;
}

// A payslip of the walk that closed the employment.
int bustaDiCessazione(char* busta, void* dati) {
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return 1;
    *static_cast<bool*>(dati) = true;
    return 2;
}

// The UDATT items of the person's other positions in the company: every position of the year
// with the same tax code, hired no later than the employee, that ended (status '3') or closed the
// employment on one of its payslips of the months counted.
void sommaAltrePosizioni(const char* anagrafica, int anno, int annoMesi, int ultimoMese,
                         Dec& somma) {
    const std::string_view persona(pds::posto(anagrafica, dip::DIP_CODICE_LAVORATORE),
                                   dip::DIP_CODICE_LAVORATORE.lunghezza);
    if (persona.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return;
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    std::vector<int> altri;
    {
        isam::ArchivioAperto dipendenti("dip", 'r', 'm');
        if (!dipendenti || dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE) != 0) return;
        std::vector<char> r(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), dip::DIP_TIPO, 'A');
        pds::setIntero(r.data(), dip::DIP_ANNO, anno);
        pds::setTesto(r.data(), dip::DIP_CODICE_LAVORATORE, persona);
        for (int rc = dipendenti.leggiDaChiave(r); rc == 0; rc = dipendenti.leggiSuccessivo(r)) {
            const char* a = r.data();
            if (pds::lettera(a, dip::DIP_TIPO) != 'A' || pds::intero(a, dip::DIP_ANNO) != anno ||
                std::string_view(pds::posto(a, dip::DIP_CODICE_LAVORATORE),
                                 dip::DIP_CODICE_LAVORATORE.lunghezza) != persona)
                break;
            const int altro = pds::intero(a, dip::DIP_NUMERO);
            if (altro == dipendente || pds::data(a, dip::DIP_DATA_ASSUNZIONE) > assunzione)
                continue;
            bool chiusa = pds::lettera(a, dip::DIP_POSIZIONE) == '3';
            if (!chiusa)
                labor::files::fnLAVFunzioneStandardLetturaBusteW32(
                    annoMesi, 1, altro, "AB", 0, ultimoMese, ' ', 0, 0, bustaDiCessazione, &chiusa);
            if (chiusa) altri.push_back(altro);
        }
    }
    for (const int altro : altri)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(annoMesi, 1, altro, "AB", 0, ultimoMese,
                                                           ' ', 0, 0, sommaUdatt, &somma);
}

// The further deductions for large families the employee's earlier employments of the year
// refunded with this same employer: the records of his earlier employments (not of kind '4')
// whose employer tax code is the company's, or that carry none and are marked '2' as this
// employer's. Nothing when his numeric sheet or the company's register record cannot be read.
struct UdattPrecedenti {
    std::string_view codiceAzienda;
    Dec* somma;
};

int sommaUdattPrecedente(char* record, void* dati) {
    const auto* u = static_cast<const UdattPrecedenti*>(dati);
    if (pds::lettera(record, dp::DPR_TIPO_RAPPORTO) == '4')
        return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    const std::string_view datore = pds::testo(record, dp::DPR_CODICE_FISCALE_DATORE);
    const bool senzaDatore =
        datore.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
    if (senzaDatore ? pds::lettera(record, dp::DPR_31) == '2' : datore == u->codiceAzienda)
        *u->somma += pds::dec(record, dp::DPR_ULTERIORE_DETRAZIONE);
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

void sommaRapportiPrecedenti(const CalcoloBustaContext* ctx, int anno, Dec& somma) {
    std::vector<char> numerica(pds::numerica::tracciato.lunghezza, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), anno, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    std::vector<char> registro(pds::ditte::tracciato.lunghezza, '\0');
    pds::setLettera(registro.data(), dt::DT_TIPO, 'A');
    pds::setIntero(registro.data(), dt::DT_DITTA, azienda);
    if (labor::aziende::fnLeggeUnicaW32(registro.data()) != 0) return;
    labor::svc5::StrutturaArchDipPrec prec;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&prec);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&prec, "pag", azienda, numerica.data()) != 0)
        return;
    UdattPrecedenti u{pds::testo(registro.data(), dt::DT_CODICE_FISCALE), &somma};
    labor::svc5::fnLetturaArchivioDipPREC_W32(&prec, sommaUdattPrecedente, &u);
}

bool promemoriaSilenziati(const char* busta) {
    return fnIsBustaAggiornata(busta) != 0 ||
           pds::lettera(busta, bu::BU_RIMBORSI_ASSISTENZA) == 'S';
}

}  // namespace

void sbAvvisoRimborsoDetrazioneFamiglieNumerose(CalcoloBustaContext* ctx) {
    if (promemoriaSilenziati(ctx->recordBusta) || !rigaDaRimborsare(ctx, {"UDATT"})) return;
    fnMessaggioBusta(12, 15, 0, 12,
                     "In presenza di una causale di Rimborso ulteriore detrazione famiglie "
                     "numerose, ricordarsi di effettuare il calcolo della capienza d'imposta, "
                     "poich\xe8 l'importo di quest'ultima deve essere erogato fino a capienza "
                     "dell'imposta complessiva del mese.");
}

void sbAvvisoRimborsoAssistenzaFiscale(CalcoloBustaContext* ctx) {
    if (promemoriaSilenziati(ctx->recordBusta) ||
        !rigaDaRimborsare(
            ctx, {"IRPVER", "IRPVEC", "ADDREG", "ADCREG", "ADDCOM", "AACOMD", "ADCCOM", "AACOMC",
                  "TASACC", "TASACO", "IMPVER", "IMPVEC", "CEDVER", "CEDVEC"}))
        return;
    fnMessaggioBusta(12, 15, 0, 12,
                     "In presenza di una causale di Rimborso di crediti risultanti da operazioni "
                     "di assistenza fiscale, ricordarsi di effettuare il calcolo della capienza "
                     "d'imposta poich\xe9 l'importo di questi ultimi non possono essere erogati "
                     "utilizzando importi anticipati dal sostituto.");
}

void sbTotaleUlterioreDetrazioneAnno(CalcoloBustaContext* ctx, char* totale) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int genere = static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE));
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    Dec somma = valori::leggi(totale);
    // The December of the year before belongs to the tax year of a November adjustment and of
    // the 13th month's additional payslip.
    const bool conDicembre = (meseConguaglio == 11 && mese == 11) ||
                             (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T');
    if (conDicembre)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 12, dipendente, "AB", 0, 12,
                                                           ' ', 0, 0, sommaUdatt, &somma);
    const bool annoPrecedente =
        (meseConguaglioInizioAnno(ctx, busta)) || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5;
    if (annoPrecedente)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 1, dipendente, "AB", 0, 12,
                                                           ' ', 0, 0, sommaUdatt, &somma);
    else
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, dipendente, "AB", -1, mese,
                                                           genere, numero, 0, sommaUdatt, &somma);
    sommaAltrePosizioni(ctx->anagraficaDipendente, anno, annoPrecedente ? anno - 1 : anno,
                        annoPrecedente ? 12 : mese, somma);
    sommaRapportiPrecedenti(ctx, annoPrecedente ? anno - 1 : anno, somma);
    valori::scrivi(totale, somma);
}

int fnCalcolaDetrazioneDaTabella(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                 const char* reddito, char* risultato, int tipo) {
    valori::scrivi(risultato, Dec{});
    int anno = pds::intero(busta, bu::BU_ANNO_FISCALE);
    const bool inizioAnno = meseConguaglioInizioAnno(ctx, busta);
    Dec giaConcessa;
    if (tipo == 3 && !(inizioAnno && differito(busta))) {
        char totale[7] = {};
        valori::scrivi(totale, Dec{});
        sbTotaleUlterioreDetrazioneAnno(ctx, totale);
        giaConcessa = valori::leggi(totale);
    }
    if (pds::lettera(anagrafica, dip::DIP_DETRAZIONI_IN_USO) != 'S') {
        // Without deductions what was granted in the year is taken back.
        if (giaConcessa.segno() <= 0) return 0;
        valori::scrivi(risultato, -giaConcessa);
        return 1;
    }
    if ((inizioAnno && !differito(busta)) || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        --anno;
    std::vector<char> familiari(BUFFER_FAMILIARI, '\0');
    if (fnLeggiFamiliariACarico(anagrafica, busta, pds::intero(anagrafica, dip::DIP_NUMERO),
                                pds::intero(anagrafica, dip::DIP_ANNO_FAMILIARI), familiari.data(),
                                tipo) != 0)
        return 0;
    std::vector<char> tabella(DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", tabella.data(), 1) !=
        1)
        return 0;

    const Dec imponibile = valori::leggi(reddito);
    Dec coefficiente;
    const int membri = pds::intero(anagrafica, dip::DIP_ANNO) < 2015 ? 13 : 25;
    for (int m = 0; m < membri; ++m) {
        if (fnParentelaFamiliare(anagrafica, familiari.data(), m) != 'F') continue;
        const int figli = fnNumeroMassimoFigliMese(familiari.data(), anagrafica);
        const Dec limite =
            pds::dec(tabella.data(), dz::DZ_FIGLI_LIMITE) +
            Dec::daIntero(figli - 1) * pds::dec(tabella.data(), dz::DZ_FIGLI_AUMENTO_LIMITE);
        char quoziente[7];
        Dec::dividi(limite - imponibile, limite).salva(quoziente, 7);
        sbTroncaDecimali(quoziente, "10000", 4);
        coefficiente = Dec::carica(quoziente, 7);
        break;
    }
    // The third limit of the spouse's bands is the income threshold of the deduction.
    if (coefficiente.segno() <= 0 &&
        imponibile > pds::dec(tabella.data(), dz::DZ_CONIUGE_LIMITE, 2))
        return 0;

    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec annua = pds::dec(tabella.data(), dz::DZ_ULTERIORE_FAMIGLIE_NUMEROSE);
    const Dec dodicesimo = Dec::dividi(annua, Dec::daIntero(12));
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const int meseCessazione = cessazione > 0 ? core::dataDaNumero(cessazione).mese : 0;
    Dec spettante;
    if (tipo == 1) {
        if (annoBusta < 2022 || (annoBusta == 2022 && mese <= 2)) spettante = dodicesimo;
    } else if (tipo == 3) {
        if (annoBusta < 2022)
            spettante = differito(busta) ? dodicesimo * Dec::daIntero(meseCessazione) : annua;
        else if (differito(busta) && (mese == 1 || mese == 2))
            spettante = dodicesimo * Dec::daIntero(meseCessazione);
        else
            spettante = dodicesimo * Dec::daIntero(2);
    }
    valori::scrivi(
        risultato,
        valori::perc(spettante, pds::dec(anagrafica, dip::DIP_QUOTA_ULTERIORE_DETRAZIONE)) -
            giaConcessa);
    return 1;
}

int sbImpostaRigaUDATT(CalcoloBustaContext* ctx, char* busta, const char* importo) {
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0)
        return 0;
    const char blocco = pds::lettera(busta, bu::BU_RIGA_UDATT_BLOCCATA);
    if (blocco == ' ' || blocco == '\0') pds::setLettera(busta, bu::BU_RIGA_UDATT_BLOCCATA, 'N');
    if (pds::lettera(busta, bu::BU_RIGA_UDATT_BLOCCATA) != 'N') return 0;
    int n = -1;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
        if (valori::personalizzazione(riga(ctx, k), "UDATT")) {
            fnEliminaRigaCausale(ctx, k);
            n = k;
            break;
        }
    if (n < 0) n = fnPrimaRigaLibera(ctx);
    const Dec valore = valori::leggi(importo);
    if (!valore.zero() && n >= 0 &&
        impostaRigaRimborso(ctx, n, "UDATT", valore.segno() > 0 ? '+' : '-', valore, true))
        pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    return 0;
}

void sbConguagliaUDATT(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio) {
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5') return;
    char importo[7];
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C') {
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA, Dec{});
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2, Dec{});
        if (pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT).zero()) {
            valori::scrivi(importo, Dec{});
            sbImpostaRigaUDATT(ctx, busta, importo);
        }
        return;
    }
    const Dec detrazione = pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA) +
                           pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2);
    pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA, detrazione);
    const Dec imposta = pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
    if (imposta.segno() <= 0) {
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2, detrazione);
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA, Dec{});
    } else if (detrazione.segno() <= 0) {
        // Nothing to set against the tax; the row follows what is carried.
    } else if (imposta > detrazione) {
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, imposta - detrazione);
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2, Dec{});
    } else {
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2, detrazione - imposta);
        pds::setDec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA, imposta);
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
    }
    pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2).salva(importo, 7);
    sbImpostaRigaUDATT(ctx, busta, importo);
}

void sbImpostaRigaRIMDTL(CalcoloBustaContext* ctx, char* busta, const char* importo) {
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return;
    int n = -1;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        const char* r = riga(ctx, k);
        if (valori::personalizzazione(r, "RIMDT") && pds::lettera(r, rcb::RCB_SEGNO) == '+') {
            fnEliminaRigaCausale(ctx, k);
            n = k;
            break;
        }
    }
    if (n < 0) n = fnPrimaRigaLibera(ctx);
    const Dec valore = valori::leggi(importo);
    if (!valore.zero() && n >= 0) impostaRigaRimborso(ctx, n, "RIMDTL", '+', valore, false);
    sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
