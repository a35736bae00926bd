#include "filing_engine/tfr_funds/scansioni_fondo_tfr.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_costruttori.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/quote_tfr_mese.hpp"
#include "filing_engine/tfr_funds/scansioni_pf30_tfr.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"
#include "filing_engine/tfr_funds/tesoreria_tfr_voci.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "filing_engine/tfr_funds/voce_cf03.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace tp = pds::tele_p;
namespace fo = pds::fondo;
namespace ab = pds::abuste;
namespace cb = pds::cbuste;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_VOCI = cb::CB_CODICE.ripetizioni;
constexpr int PRIMO_ANNO_DATI_FONDO = 2007;

// Fund table "/usr/pag/base/fondo": the fund record (kind 'F') and the fund and second-code
// record (kind 'S').
constexpr int TABELLA_FONDO = 70;
constexpr int TABELLA_FONDO_SOTTOCODICE = 83;
constexpr int FO_FONDO_CASSA = 9999;  // the fund's code: the fund collects the eight amounts

// Payslip: the eight amounts of a 9999 fund.
constexpr int NUMERO_IMPORTI_FONDO_CASSA = bu::BU_IMPORTI_FONDO_CASSA.ripetizioni;

// The employee's severance-fund data, copied into the tele_p record.
struct Copia {
    const pds::Campo& origine;
    const pds::Campo& destinazione;
};
const Copia DATI_FONDO_DIPENDENTE[] = {
    {dp::DIP_FONDO_536, tp::TP_FONDO_486},  {dp::DIP_DATA_SCELTA, tp::TP_FONDO_DATA_488},
    {dp::DIP_FONDO_538, tp::TP_FONDO_492},  {dp::DIP_FONDO_541, tp::TP_FONDO_495},
    {dp::DIP_TESORERIA, tp::TP_DATI_FONDO}, {dp::DIP_DATA_INGRESSO_FONDO, tp::TP_FONDO_DATA},
};

// Section flag 60 of the worker (the 21st of the second group of 40).
constexpr int INDICATORE_DATI_TFR = 60 - PRIMA_SEZIONE_TELE_R;

using Buffer = std::vector<char>;
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), 0);
}

Dec arrotondaValuta(Dec importo) {
    char campo[LUNGHEZZA_DECIMALE];
    importo.salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

Dec percentuale(Dec importo, Dec aliquota) {
    return Dec::dividi(importo * aliquota, Dec::daIntero(100));
}

void aggiungi(char* r, const pds::Campo& campo, Dec importo, int ripetizione = 0) {
    pds::setDec(r, campo, pds::dec(r, campo, ripetizione) + importo, ripetizione);
}

bool classe(const char* causa, std::string_view nome) {
    return std::string_view(pds::posto(causa, ca::CA_CLASSE), 6) == nome;
}

bool leggiFondo(int codice, int sottocodice, int tabella, Buffer& record) {
    return labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, tabella, "/usr/pag/base/fondo",
                                               record.data(), 1) == 1;
}

// Steps 1 to 3: the fund data of the employee, copied into tele_p when they were not written
// for another period.
void datiFondo(char* teleP, const char* parametri, const char* dipendente,
               const char* datiSupplementari, const char* busta) {
    const int codice = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int sottocodice = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    Buffer fondo = buffer(), secondo = buffer();
    const bool conFondo = codice != 0 && leggiFondo(codice, 0, TABELLA_FONDO, fondo);
    const bool conSecondo = codice != 0 && sottocodice != 0 &&
                            leggiFondo(codice, sottocodice, TABELLA_FONDO_SOTTOCODICE, secondo);
    Buffer altri = buffer();
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return;
    Buffer copia(teleP, teleP + LUNGHEZZA_RECORD);
    char* c = copia.data();
    for (const Copia& d : DATI_FONDO_DIPENDENTE)
        std::memcpy(pds::posto(c, d.destinazione), pds::posto(dipendente, d.origine),
                    d.destinazione.lunghezza);
    pds::setLettera(c, tp::TP_1300, pds::lettera(datiSupplementari, pds::dipa::DA_DATO_FONDO));
    Buffer altroFondo = buffer();
    const int codiceAltro = conSecondo ? pds::intero(secondo.data(), fo::FO_ALTRO_FONDO) : 0;
    if (codiceAltro != 0 && leggiFondo(codiceAltro, 0, TABELLA_FONDO, altroFondo))
        std::memcpy(pds::posto(c, tp::TP_FONDO_CODICE),
                    pds::posto(altroFondo.data(), fo::FO_CODICE_FONDO),
                    tp::TP_FONDO_CODICE.lunghezza);
    else if (conFondo)
        std::memcpy(pds::posto(c, tp::TP_FONDO_CODICE),
                    pds::posto(fondo.data(), fo::FO_CODICE_FONDO), tp::TP_FONDO_CODICE.lunghezza);
    const char* destinazione = nullptr;
    if (conSecondo) {
        const char tipo = pds::lettera(secondo, fo::FO_TIPO_FONDO);
        if (pds::lettera(secondo, fo::FO_ESCLUSO) == 'F' &&
            (!pds::dec(secondo.data(), fo::FO_IMPORTO_101).zero() ||
             !pds::dec(secondo.data(), fo::FO_ALIQUOTA).zero()))
            destinazione = "QFIS";
        else if (tipo == '1' || tipo == '3')
            destinazione = "QRUT";
        else if (tipo == '2')
            destinazione = "QTFR";
    }
    if (destinazione != nullptr)
        std::memcpy(pds::posto(c, tp::TP_FONDO_DESTINAZIONE), destinazione,
                    tp::TP_FONDO_DESTINAZIONE.lunghezza);
    Dec importo = pds::dec(dipendente, dp::DIP_ALIQUOTA_FONDO);
    if (importo.zero() && conSecondo) importo = pds::dec(secondo.data(), fo::FO_ALIQUOTA);
    pds::setDec(c, tp::TP_FONDO_IMPORTO, importo);
    const bool fiscale = destinazione != nullptr && std::string_view(destinazione) == "QFIS";
    if (!fiscale && importo.zero()) {
        std::memset(pds::posto(c, tp::TP_FONDO_DATA), 0, tp::TP_FONDO_DATA.lunghezza);
        std::memset(pds::posto(c, tp::TP_FONDO_CODICE), 0, tp::TP_FONDO_CODICE.lunghezza);
        std::memset(pds::posto(c, tp::TP_FONDO_DESTINAZIONE), ' ',
                    tp::TP_FONDO_DESTINAZIONE.lunghezza);
        pds::setDec(c, tp::TP_FONDO_IMPORTO, Dec());
    }
    const int meseScritto = pds::intero(dipendente, dp::DIP_MESE_FONDO);
    const int annoScritto = pds::intero(dipendente, dp::DIP_ANNO_FONDO);
    const bool periodoLibero =
        (meseScritto == 0 && annoScritto == 0) ||
        (meseScritto == meseParametri(parametri) && annoScritto == annoParametri(parametri));
    if (!periodoLibero || fnHaDatiCessazioneDip(copia.data()) == 0) return;
    // The block from the first fund field to the end of the fund's amount.
    std::memcpy(pds::posto(teleP, tp::TP_FONDO_486), pds::posto(c, tp::TP_FONDO_486),
                static_cast<std::size_t>(tp::TP_FONDO_IMPORTO.fine() - tp::TP_FONDO_486.offset));
    pds::setLettera(teleP, tp::TP_1300, pds::lettera(copia, tp::TP_1300));
    Buffer aggiornato(dipendente, dipendente + LUNGHEZZA_RECORD);
    pds::setIntero(aggiornato.data(), dp::DIP_MESE_FONDO, meseParametri(parametri));
    pds::setIntero(aggiornato.data(), dp::DIP_ANNO_FONDO, annoParametri(parametri));
    lf::fnLAVAccessoAnagraficaDipendentiW32(
        aggiornato.data(), pds::intero(dipendente, dp::DIP_ANNO),
        pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_SCRIVI, 0);
}

// Step 4: the fund amounts of the payslip.
void importiFondo(char* teleP, const char* busta) {
    aggiungi(teleP, tp::TP_BASE_CALCOLO_TFR, pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE));
    const int codice = pds::intero(busta, bu::BU_CODICE_FONDO);
    if (codice == 0) return;
    Buffer fondo = buffer(), secondo = buffer();
    if (leggiFondo(codice, 0, TABELLA_FONDO, fondo) &&
        pds::intero(fondo.data(), fo::FO_CODICE_FONDO) == FO_FONDO_CASSA)
        for (int k = 0; k < NUMERO_IMPORTI_FONDO_CASSA; ++k)
            aggiungi(teleP, tp::TP_QUOTE_FONDO_9999,
                     pds::dec(busta, bu::BU_IMPORTI_FONDO_CASSA, k));
    const int sottocodice = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    if (sottocodice == 0 || !leggiFondo(codice, sottocodice, TABELLA_FONDO_SOTTOCODICE, secondo) ||
        pds::lettera(secondo, fo::FO_ESCLUSO) == 'F')
        return;
    switch (pds::lettera(secondo, fo::FO_TIPO_FONDO)) {
        case '1':
            aggiungi(teleP, tp::TP_TFR_AL_FONDO, pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE));
            break;
        case '2':
            aggiungi(teleP, tp::TP_TFR_AL_FONDO, pds::dec(busta, bu::BU_DIVISORE_QUOTE));
            break;
        case '3': {
            Buffer altri = buffer();
            if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
                aggiungi(teleP, tp::TP_TFR_AL_FONDO,
                         pds::dec(altri.data(), ab::AB_IMPONIBILE_FONDO_3));
            break;
        }
        default:
            break;
    }
}

int sommaQuoteTFR(char* busta, void* dati) {
    Buffer nuovoConguaglio = buffer();
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(), lf::MODO_LEGGI, 0) ==
        0)
        *static_cast<Dec*>(dati) += pds::dec(nuovoConguaglio.data(), ab::AB_QUOTA_TFR_2);
    return 1;
}

// Step 6: the TFR items of the payslip: "QUIRCO" into tele_p, "QUIRFI" month by month into
// tele_s.
void vociTFR(char* teleP, const char* parametri, const char* dipendente, const char* busta,
             const char* causali, const char* nuovoConguaglio) {
    Buffer causa = buffer();
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        if (classe(causa.data(), "QUIRCO")) {
            aggiungi(teleP, tp::TP_VOCI_QUIRCO, importo);
        } else if (classe(causa.data(), "QUIRFI")) {
            const int mesi = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S'
                                 ? 1
                                 : (pds::intero(busta, bu::BU_NUMERO) == 0 ? 3 : 2);
            int mese = pds::intero(nuovoConguaglio, ab::AB_NC_MESE_RIFERIMENTO);
            int anno = pds::intero(nuovoConguaglio, ab::AB_NC_ANNO_RIFERIMENTO);
            for (int m = 0; m < mesi; ++m) {
                Dec quota = importo;
                if (mesi > 1) {
                    quota = Dec();
                    lf::fnLAVFunzioneStandardLetturaBusteW32(
                        anno, mese, pds::intero(dipendente, dp::DIP_NUMERO), nullptr, 0, mese, ' ',
                        0, 0, sommaQuoteTFR, &quota);
                }
                if (!quota.zero()) {
                    char campo[LUNGHEZZA_DECIMALE];
                    quota.salva(campo, LUNGHEZZA_DECIMALE);
                    fnScriviTeleSQ(parametri, teleP, mese, anno, campo);
                }
                if (++mese > 12) {
                    mese = 1;
                    ++anno;
                }
            }
        }
    }
}

void postaVoce(const char* parametri, const char* teleP, const char* codice, Dec importo) {
    if (importo.zero()) return;
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, teleP);
    std::memcpy(voce.Codice, codice, 4);
    arrotondaValuta(importo).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    fnPostaVoceDM10(&voce);
}

// Step 7: the "TF03", "TF17" and "M500" items by the month's TFR shares.
void vociQuoteTFR(const char* mtele, const char* teleP, const char* parametri,
                  const char* recordAzienda, const char* dipendente, const char* datiSupplementari,
                  const char* busta, const char* nuovoConguaglio) {
    int primo = 0, secondo = 0, terzo = 0;
    sbRilevaImportiBusteMese(parametri, recordAzienda, dipendente, mtele, &primo, &secondo, &terzo);
    Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
    if (fnLeggiQualificaPeriodo(busta, nuovoConguaglio, qualifica.data()) <= 0 ||
        pds::lettera(qualifica, pds::tabqu::TQ_TF03) != 'S')
        return;
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    Dec o, t;
    const Dec aliquota = pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_TFR);
    if (!aliquota.zero()) {
        o = percentuale(base, aliquota);
        t = percentuale(base, *Dec::daTesto("0.28"));
        if (fnIsFlagAttivoDaLuglio2013(parametri, datiSupplementari) == 1) {
            o = Dec::dividi(o, Dec::daIntero(2));
            t = Dec::dividi(t, Dec::daIntero(2));
        }
    }
    const Dec m = percentuale(base, *Dec::daTesto("0.20"));
    if (primo == -1 || secondo == -1) postaVoce(parametri, teleP, "TF03", o);
    if (primo == -1) postaVoce(parametri, teleP, "TF17", t);
    if (secondo == -1 && terzo == 0) postaVoce(parametri, teleP, "M500", m);
}

bool primaBustaMese(const char* parametri, const char* busta) {
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return false;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    return genere == 'B' ||
           (genere == 'A' && fnEsisteBustaBaseAzienda(busta, aziendaParametri(parametri)) == 0);
}

// Step 8: the treasury-fund items of the month's first payslip. 0, or 1 when "buste" cannot be
// opened (shown).
int vociTesoreria(const char* mtele, char* teleP, const char* parametri, const char* recordAzienda,
                  const char* dipendente, const char* busta) {
    bool cessazione = false, bustaL = false;
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
            return 1;
        }
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
        const int mese = pds::intero(busta, bu::BU_MESE);
        Buffer b = buffer(buste.lunghezzaRecord());
        // The payslip's key up to the month: kind, year, employee, month.
        std::memcpy(b.data(), busta, static_cast<std::size_t>(bu::BU_MESE.fine()));
        pds::setLettera(b, bu::BU_GENERE, 'C');
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
            char* p = b.data();
            if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
                pds::intero(p, bu::BU_DIPENDENTE) != numero || pds::intero(p, bu::BU_MESE) != mese)
                break;
            const char genere = pds::lettera(p, bu::BU_GENERE);
            if (genere != 'C' && genere != 'L') continue;
            cessazione = true;
            if (genere == 'L') bustaL = true;
            fnPostaFondoTesoreriaBusta(parametri, nullptr, p, teleP);
        }
    }
    if (!cessazione) sbPostaPF30AccantonamentoTFR(teleP, parametri, dipendente);
    sbPostaPF30NumericaTFR(teleP, parametri, dipendente, recordAzienda);
    const int mese = meseParametri(parametri), anno = annoParametri(parametri);
    if (mese == 2 || (mese == 1 && bustaL)) {
        Buffer scheda = buffer();
        if (lf::fnLAVAccessoNumericaDipendentiW32(
                scheda.data(), pds::intero(dipendente, dp::DIP_ANNO) - 1,
                pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 1) == 0)
            aggiungi(teleP, tp::TP_TFR_CARTA, pds::dec(scheda.data(), dp::DIP_TFR_NUMERICA));
    }
    // The recoveries take their worker key from a copy of the worker record, which the recovery
    // of the year before overwrites with the tele_p key.
    Buffer chiave(mtele, mtele + LUNGHEZZA_RECORD);
    if (anno == 2013 && pds::intero(recordAzienda, pds::ditte::DT_MESE_CF03) == mese)
        fnPostaCF03Anni2010_2011(parametri, recordAzienda, dipendente, teleP, nullptr,
                                 chiave.data());
    fnPostaCF03AnnoPrecedente(parametri, recordAzienda, dipendente, busta, teleP, nullptr,
                              chiave.data());
    // January: the worker's CF03 share of last year's L431 recovery.
    if (mese == 1) fnVoceCF03(parametri, recordAzienda, dipendente, mtele, teleP, nullptr);
    return 0;
}

}  // namespace

int sbDatiFondoTFRTeleP(const char* mtele, char* teleP, const char* parametri,
                        const char* recordAzienda, const char* dipendente,
                        const char* datiSupplementari, const char* busta, const char* causali,
                        const char* nuovoConguaglio) {
    if (annoParametri(parametri) < PRIMO_ANNO_DATI_FONDO) return 0;
    datiFondo(teleP, parametri, dipendente, datiSupplementari, busta);
    importiFondo(teleP, busta);
    const Dec quotaTFR = pds::dec(nuovoConguaglio, ab::AB_QUOTA_TFR_2);
    if (!quotaTFR.zero() &&
        fnEsisteBustaRapportoCorrente(dipendente, pds::intero(busta, bu::BU_ANNO),
                                      pds::intero(busta, bu::BU_MESE), 12) == 0)
        aggiungi(teleP, tp::TP_1293, quotaTFR);
    vociTFR(teleP, parametri, dipendente, busta, causali, nuovoConguaglio);
    vociQuoteTFR(mtele, teleP, parametri, recordAzienda, dipendente, datiSupplementari, busta,
                 nuovoConguaglio);
    int esito = 0;
    if (primaBustaMese(parametri, busta))
        esito = vociTesoreria(mtele, teleP, parametri, recordAzienda, dipendente, busta);
    IndicatoriSezioniLavoratore[INDICATORE_DATI_TFR] = 'S';
    return esito;
}

}  // namespace kal::filing
