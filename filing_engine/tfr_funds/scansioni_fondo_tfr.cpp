#include "filing_engine/tfr_funds/scansioni_fondo_tfr.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/aiuti_costruttori.hpp"
#include "filing_engine/employees/codici_rapporto.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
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
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::salvaDecimale;
using core::Dec;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace tp = pds::tele_p;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int PRIMO_ANNO_DATI_FONDO = 2007;

// Fund table "/usr/pag/base/fondo": the fund record (kind 'F') and the fund and second-code
// record (kind 'S').
constexpr int TABELLA_FONDO = 70;
constexpr int TABELLA_FONDO_SOTTOCODICE = 83;
constexpr int FO_CODICE = 381;
constexpr int FO_FONDO_CASSA = 9999;  // 381 as an integer: the fund collects the eight amounts
constexpr int FS_DESTINAZIONE = 86;
constexpr int FS_IMPORTO_101 = 101;
constexpr int FS_IMPORTO = 122;
constexpr int FS_FISCALE = 472;
constexpr int FS_ALTRO_FONDO = 475;

// Payslip: fund codes, amounts and the flag of the monthly TFR shares.
constexpr int BU_IMPORTO_328 = 328;
constexpr int BU_IMPORTO_663 = 663;
constexpr int BU_IMPORTO_677 = 677;
constexpr int BU_IMPORTI_FONDO_CASSA = 1293;  // eight amounts
constexpr int NUMERO_IMPORTI_FONDO_CASSA = 8;
// Other payslip data, new adjustment data.
constexpr int AD_IMPORTO_1623 = 1623;
constexpr int NC_QUOTA_TFR = 1497;
constexpr int NC_MESE_RIFERIMENTO = 1611;
constexpr int NC_ANNO_RIFERIMENTO = 1613;

// Employee record: the fund data and the period of their last write.
constexpr int DIP_MESE_FONDO = 313;
constexpr int DIP_ANNO_FONDO = 315;
constexpr int DIP_IMPORTO_FONDO = 1379;
struct Copia {
    int origine;
    int destinazione;
    int lunghezza;
};
constexpr Copia DATI_FONDO_DIPENDENTE[] = {
    {536, 486, 2}, {1522, 488, 4}, {538, 492, 3}, {541, 495, 2}, {546, 497, 1}, {1662, 498, 4},
};
constexpr int DS_DATO_FONDO = 489;

// tele_p fund fields.
constexpr int TP_DATI_FONDO = 486;  // 486 to 515
constexpr int TP_DATA_FONDO = 498;
constexpr int TP_CODICE_FONDO = 502;
constexpr int TP_DESTINAZIONE = 504;
constexpr int TP_IMPORTO_FONDO = 508;
constexpr int TP_IMPORTO_444 = 444;
constexpr int TP_IMPORTO_479 = 479;
constexpr int TP_FONDO_CASSA = 537;
constexpr int TP_QUIRCO = 1286;
constexpr int TP_QUOTA_TFR = 1293;
constexpr int TP_DATO_FONDO = 1300;

// Qualification record: the rate of the "TF03" item.
constexpr int QU_TF03 = 540;
constexpr int QU_ALIQUOTA_TF03 = 391;

// Payroll company record: month of 2013 of the 2010-2011 recovery.
constexpr int DT_MESE_CF03 = 1455;
constexpr int INDICATORE_DATI_TFR = 60 - 40;

using Buffer = std::vector<char>;
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), 0);
}

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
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

void aggiungi(char* r, int offset, Dec importo) {
    salvaDecimale(r, offset, decimale(r, offset) + importo);
}

bool classe(const char* causa, std::string_view nome) {
    return std::string_view(causa + ca::CA_CLASSE.offset, 6) == nome;
}

bool leggiFondo(int codice, int sottocodice, int tabella, Buffer& record) {
    return labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, tabella, "/usr/pag/base/fondo",
                                               record.data(), 1) == 1;
}

// Steps 1 to 3: the fund data of the employee, copied into tele_p when they were not written
// for another period.
void datiFondo(char* teleP, const char* parametri, const char* dipendente,
               const char* datiSupplementari, const char* busta) {
    const int codice = intero(busta, bu::BU_CODICE_FONDO.offset);
    const int sottocodice = intero(busta, bu::BU_SOTTOCODICE_FONDO.offset);
    Buffer fondo = buffer(), secondo = buffer();
    const bool conFondo = codice != 0 && leggiFondo(codice, 0, TABELLA_FONDO, fondo);
    const bool conSecondo = codice != 0 && sottocodice != 0 &&
                            leggiFondo(codice, sottocodice, TABELLA_FONDO_SOTTOCODICE, secondo);
    Buffer altri = buffer();
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return;
    Buffer copia(teleP, teleP + LUNGHEZZA_RECORD);
    for (const Copia& c : DATI_FONDO_DIPENDENTE)
        std::memcpy(copia.data() + c.destinazione, dipendente + c.origine, c.lunghezza);
    copia[TP_DATO_FONDO] = datiSupplementari[DS_DATO_FONDO];
    Buffer altroFondo = buffer();
    const int codiceAltro = conSecondo ? intero(secondo.data(), FS_ALTRO_FONDO) : 0;
    if (codiceAltro != 0 && leggiFondo(codiceAltro, 0, TABELLA_FONDO, altroFondo))
        std::memcpy(copia.data() + TP_CODICE_FONDO, altroFondo.data() + FO_CODICE, 2);
    else if (conFondo)
        std::memcpy(copia.data() + TP_CODICE_FONDO, fondo.data() + FO_CODICE, 2);
    const char* destinazione = nullptr;
    if (conSecondo) {
        if (secondo[FS_FISCALE] == 'F' && (!decimale(secondo.data(), FS_IMPORTO_101).zero() ||
                                           !decimale(secondo.data(), FS_IMPORTO).zero()))
            destinazione = "QFIS";
        else if (secondo[FS_DESTINAZIONE] == '1' || secondo[FS_DESTINAZIONE] == '3')
            destinazione = "QRUT";
        else if (secondo[FS_DESTINAZIONE] == '2')
            destinazione = "QTFR";
    }
    if (destinazione != nullptr) std::memcpy(copia.data() + TP_DESTINAZIONE, destinazione, 4);
    Dec importo = decimale(dipendente, DIP_IMPORTO_FONDO);
    if (importo.zero() && conSecondo) importo = decimale(secondo.data(), FS_IMPORTO);
    salvaDecimale(copia.data(), TP_IMPORTO_FONDO, importo);
    const bool fiscale = destinazione != nullptr && std::string_view(destinazione) == "QFIS";
    if (!fiscale && importo.zero()) {
        std::memset(copia.data() + TP_DATA_FONDO, 0, 4);
        std::memset(copia.data() + TP_CODICE_FONDO, 0, 2);
        std::memset(copia.data() + TP_DESTINAZIONE, ' ', 4);
        salvaDecimale(copia.data(), TP_IMPORTO_FONDO, Dec());
    }
    const int meseScritto = intero(dipendente, DIP_MESE_FONDO);
    const int annoScritto = intero(dipendente, DIP_ANNO_FONDO);
    const bool periodoLibero =
        (meseScritto == 0 && annoScritto == 0) ||
        (meseScritto == meseParametri(parametri) && annoScritto == annoParametri(parametri));
    if (!periodoLibero || fnHaDatiCessazioneDip(copia.data()) == 0) return;
    std::memcpy(teleP + TP_DATI_FONDO, copia.data() + TP_DATI_FONDO,
                TP_IMPORTO_FONDO + LUNGHEZZA_DECIMALE - TP_DATI_FONDO);
    teleP[TP_DATO_FONDO] = copia[TP_DATO_FONDO];
    Buffer aggiornato(dipendente, dipendente + LUNGHEZZA_RECORD);
    core::salvaInt16(aggiornato.data() + DIP_MESE_FONDO,
                     static_cast<int16_t>(meseParametri(parametri)));
    core::salvaInt16(aggiornato.data() + DIP_ANNO_FONDO,
                     static_cast<int16_t>(annoParametri(parametri)));
    lf::fnLAVAccessoAnagraficaDipendentiW32(
        aggiornato.data(), intero(dipendente, dp::DIP_ANNO.offset),
        intero(dipendente, dp::DIP_NUMERO.offset), lf::MODO_SCRIVI, 0);
}

// Step 4: the fund amounts of the payslip.
void importiFondo(char* teleP, const char* busta) {
    aggiungi(teleP, TP_IMPORTO_444, decimale(busta, BU_IMPORTO_663));
    const int codice = intero(busta, bu::BU_CODICE_FONDO.offset);
    if (codice == 0) return;
    Buffer fondo = buffer(), secondo = buffer();
    if (leggiFondo(codice, 0, TABELLA_FONDO, fondo) &&
        intero(fondo.data(), FO_CODICE) == FO_FONDO_CASSA)
        for (int k = 0; k < NUMERO_IMPORTI_FONDO_CASSA; ++k)
            aggiungi(teleP, TP_FONDO_CASSA,
                     decimale(busta, BU_IMPORTI_FONDO_CASSA + LUNGHEZZA_DECIMALE * k));
    const int sottocodice = intero(busta, bu::BU_SOTTOCODICE_FONDO.offset);
    if (sottocodice == 0 || !leggiFondo(codice, sottocodice, TABELLA_FONDO_SOTTOCODICE, secondo) ||
        secondo[FS_FISCALE] == 'F')
        return;
    switch (secondo[FS_DESTINAZIONE]) {
        case '1':
            aggiungi(teleP, TP_IMPORTO_479, decimale(busta, BU_IMPORTO_663));
            break;
        case '2':
            aggiungi(teleP, TP_IMPORTO_479, decimale(busta, BU_IMPORTO_328));
            break;
        case '3': {
            Buffer altri = buffer();
            if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
                aggiungi(teleP, TP_IMPORTO_479, decimale(altri.data(), AD_IMPORTO_1623));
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
        *static_cast<Dec*>(dati) += decimale(nuovoConguaglio.data(), NC_QUOTA_TFR);
    return 1;
}

// Step 6: the TFR items of the payslip: "QUIRCO" into tele_p, "QUIRFI" month by month into
// tele_s.
void vociTFR(char* teleP, const char* parametri, const char* dipendente, const char* busta,
             const char* causali, const char* nuovoConguaglio) {
    Buffer causa = buffer();
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = intero(causali, 10 + 2 * i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const Dec importo = decimale(causali, 970 + LUNGHEZZA_DECIMALE * i);
        if (classe(causa.data(), "QUIRCO")) {
            aggiungi(teleP, TP_QUIRCO, importo);
        } else if (classe(causa.data(), "QUIRFI")) {
            const int mesi = busta[bu::BU_1920.offset] != 'S'
                                 ? 1
                                 : (intero(busta, bu::BU_NUMERO.offset) == 0 ? 3 : 2);
            int mese = intero(nuovoConguaglio, NC_MESE_RIFERIMENTO);
            int anno = intero(nuovoConguaglio, NC_ANNO_RIFERIMENTO);
            for (int m = 0; m < mesi; ++m) {
                Dec quota = importo;
                if (mesi > 1) {
                    quota = Dec();
                    lf::fnLAVFunzioneStandardLetturaBusteW32(
                        anno, mese, intero(dipendente, dp::DIP_NUMERO.offset), nullptr, 0, mese,
                        ' ', 0, 0, sommaQuoteTFR, &quota);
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
    sbRilevaQuoteTFRMese(parametri, recordAzienda, dipendente, mtele, &primo, &secondo, &terzo);
    Buffer qualifica = buffer(LUNGHEZZA_QUALIFICA);
    if (fnLeggiQualificaPeriodo(busta, nuovoConguaglio, qualifica.data()) <= 0 ||
        qualifica[QU_TF03] != 'S')
        return;
    const Dec base = decimale(busta, BU_IMPORTO_677);
    Dec o, t;
    const Dec aliquota = decimale(qualifica.data(), QU_ALIQUOTA_TF03);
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
    if (intero(busta, bu::BU_NUMERO.offset) != 0) return false;
    const char genere = busta[bu::BU_GENERE.offset];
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
        const int anno = intero(busta, bu::BU_ANNO.offset);
        const int numero = intero(busta, bu::BU_DIPENDENTE.offset);
        const int mese = intero(busta, bu::BU_MESE.offset);
        Buffer b = buffer(buste.lunghezzaRecord());
        std::memcpy(b.data(), busta, 7);
        b[bu::BU_GENERE.offset] = 'C';
        core::salvaInt16(b.data() + bu::BU_NUMERO.offset, 0);
        for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
            char* p = b.data();
            if (p[bu::BU_TIPO.offset] != 'B' || intero(p, bu::BU_ANNO.offset) != anno ||
                intero(p, bu::BU_DIPENDENTE.offset) != numero ||
                intero(p, bu::BU_MESE.offset) != mese)
                break;
            const char genere = p[bu::BU_GENERE.offset];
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
                scheda.data(), intero(dipendente, dp::DIP_ANNO.offset) - 1,
                intero(dipendente, dp::DIP_NUMERO.offset), lf::MODO_LEGGI, 1) == 0)
            aggiungi(teleP, tp::TP_TFR_CARTA.offset, decimale(scheda.data(), 1995));
    }
    // The recoveries take their worker key from a copy of the worker record, which the recovery
    // of the year before overwrites with the tele_p key.
    Buffer chiave(mtele, mtele + LUNGHEZZA_RECORD);
    if (anno == 2013 && intero(recordAzienda, DT_MESE_CF03) == mese)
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
    const Dec quotaTFR = decimale(nuovoConguaglio, NC_QUOTA_TFR);
    if (!quotaTFR.zero() &&
        fnEsisteBustaRapportoCorrente(dipendente, intero(busta, bu::BU_ANNO.offset),
                                      intero(busta, bu::BU_MESE.offset), 12) == 0)
        aggiungi(teleP, TP_QUOTA_TFR, quotaTFR);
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
