#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;

namespace bu = pds::buste;
namespace di = pds::dinps;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int CODICE_TABELLA_DINPS = 65;

// Qualification record.
constexpr int QU_TIPO = 70;
constexpr int QU_PERCENTUALE_RIDOTTA = 121;
constexpr int QU_CODICI = 315;
constexpr int QU_ALIQUOTE = 363;
constexpr int NUMERO_CODICI_QUALIFICA = 4;
constexpr int QU_CODICE_MASSIMALE = 331;
constexpr int QU_CODICE_BASE_MASSIMALE = 335;
constexpr int QU_MASSIMALE_IMPORTO = 536;
constexpr int QU_MASSIMALE_BASE = 537;
constexpr int QU_ALIQUOTA_MASSIMALE = 1260;
constexpr int QU_IMPORTO_1475 = 532;
constexpr int QU_IMPORTO_1487 = 535;
constexpr int QU_RIDUZIONE_1 = 762;
constexpr int QU_RIDUZIONE_2 = 769;
constexpr int QU_ALIQUOTA_1475 = 1190;
constexpr int QU_ALIQUOTA_1483 = 1204;
constexpr int QU_ALIQUOTA_1487 = 1211;
constexpr int QU_TIPO_LAVORATORE = 1310;
constexpr int QU_CONGUAGLIO_1 = 1315;
constexpr int QU_CONGUAGLIO_2 = 1943;
constexpr int QU_CODICE_1475 = 1475;
constexpr int QU_CODICE_1483 = 1483;
constexpr int QU_CODICE_1487 = 1487;
// Payslip.
constexpr int BU_IMPORTO_DATI_INPS = 370;
constexpr int BU_CONGUAGLIO_DATI_INPS = 391;
constexpr int BU_IMPONIBILE_CIL = 437;
constexpr int BU_RIDOTTO = 1027;
constexpr int BU_SENZA_DICEMBRE = 1920;
constexpr int BU_CLASSE_EVENTO = 218;
// Further data of the payslip.
constexpr int AD_ANNO = 1;
constexpr int AD_DATI_INPS_PRECEDENTE = 206;
constexpr int AD_DATI_INPS = 1434;
constexpr int AD_IMPORTI_ANNUALI = 1742;
// Employee record.
constexpr int DIP_MASSIMALE = 1603;
constexpr int DIP_CATEGORIA = 618;
// INPS data amounts of the new-adjustment data and of the other payslips.
constexpr int NC_DATI_INPS = 370;
constexpr int NC_DATI_INPS_2 = 377;
constexpr int BU_DATI_INPS_ALTRI = 1557;

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}
bool genereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}
Dec imponibile(const char* busta) {
    char campo[LUNGHEZZA_DECIMALE];
    sbImponibileBusta(busta, campo);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
Dec autotr(const char* busta) {
    char campo[LUNGHEZZA_DECIMALE];
    fnTotaleCausaliAUTOTR(busta, campo);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
bool conguaglioNuovo(const char* qualifica) {
    return intero(qualifica, QU_CONGUAGLIO_2) > 0 && intero(qualifica, QU_CONGUAGLIO_1) > 0;
}
// A qualification of kind "D2" that does not keep the ordinary INPS data codes.
bool qualificaD2(const char* qualifica) {
    return std::memcmp(qualifica + QU_TIPO, "D2", 2) == 0 &&
           std::memcmp(qualifica + QU_TIPO_LAVORATORE, "9 ", 2) != 0;
}

bool leggiDinps(int anno, char* dinps) {
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_TABELLA_DINPS, "/usr/pag/base/dinps",
                                               dinps, 1) == 1;
}

// The amount of the code at 1475 or 1487.
Dec importoAggiuntivo(const char* busta, const char* qualifica, int offsetAliquota,
                      int offsetFlag) {
    const Dec aliquota = decimale(qualifica, offsetAliquota);
    if (qualifica[offsetFlag] == 'I') return aliquota;
    const char genere = busta[bu::BU_GENERE.offset];
    if (genereCIL(genere)) return percentuale(decimale(busta, BU_IMPONIBILE_CIL), aliquota);
    const Dec ridotto = decimale(busta, BU_RIDOTTO);
    if (ridotto.zero()) return percentuale(imponibile(busta), aliquota);
    Dec importo = percentuale(
        decimale(busta, bu::BU_IMPONIBILE_CONTRIBUTI.offset) - ridotto + autotr(busta), aliquota);
    const Dec ridotta = decimale(qualifica, QU_PERCENTUALE_RIDOTTA);
    if (!ridotta.zero()) {
        Dec x = decimale(qualifica, QU_RIDUZIONE_1);
        Dec y = decimale(qualifica, QU_RIDUZIONE_2);
        if (ridotta < Dec::daIntero(100)) {
            x = percentuale(x, ridotta);
            y = percentuale(y, ridotta);
        }
        importo += percentuale(ridotto, aliquota - x - y);
    }
    return importo;
}

}  // namespace

void sbPostaVoceBusta(const char* parametri, const char* mtele, const char* busta,
                      const char* qualifica, const char* codice, const Dec* base, Dec importo,
                      bool giorni, bool conta) {
    if (bianco(codice, 4)) return;
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    if (base != nullptr) base->salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    if (giorni) sbImpostaGiorniImportoVoce(&voce, busta);
    if (conta && fnRegistraCodicePostato(codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
}

void sbImponibileBusta(const char* busta, char* imponibileBusta) {
    if (genereCIL(busta[bu::BU_GENERE.offset])) {
        std::memcpy(imponibileBusta, busta + BU_IMPONIBILE_CIL, LUNGHEZZA_DECIMALE);
        return;
    }
    (decimale(busta, bu::BU_IMPONIBILE_CONTRIBUTI.offset) + autotr(busta))
        .salva(imponibileBusta, LUNGHEZZA_DECIMALE);
}

void sbPostaCodiciQualifica(const char* parametri, const char* mtele, const char* /*azienda*/,
                            const char* /*dipendente*/, const char* busta, const char* qualifica) {
    if (conguaglioNuovo(qualifica)) return;
    const Dec base = imponibile(busta);
    for (int k = 0; k < NUMERO_CODICI_QUALIFICA; ++k)
        sbPostaVoceBusta(
            parametri, mtele, busta, qualifica, qualifica + QU_CODICI + 4 * k, nullptr,
            percentuale(base, decimale(qualifica, QU_ALIQUOTE + LUNGHEZZA_DECIMALE * k)), false,
            false);
}

void sbPostaCodiciAggiuntiviQualifica(const char* parametri, const char* mtele, const char* busta,
                                      const char* qualifica, char* primo, char* secondo) {
    Dec().salva(primo, LUNGHEZZA_DECIMALE);
    Dec().salva(secondo, LUNGHEZZA_DECIMALE);
    if (conguaglioNuovo(qualifica)) return;
    const int anno = annoParametri(parametri);
    const struct {
        int codice, aliquota, flag;
        char* uscita;
    } codici[] = {{QU_CODICE_1475, QU_ALIQUOTA_1475, QU_IMPORTO_1475, primo},
                  {QU_CODICE_1487, QU_ALIQUOTA_1487, QU_IMPORTO_1487, secondo}};
    for (const auto& c : codici) {
        const char* codice = qualifica + c.codice;
        if (bianco(codice, 4) || fnCodiceEsclusoTabellaTabe(qualifica, anno, codice)) continue;
        const Dec importo = importoAggiuntivo(busta, qualifica, c.aliquota, c.flag);
        importo.salva(c.uscita, LUNGHEZZA_DECIMALE);
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr, importo, false,
                         false);
    }
}

void sbPostaCodiceQualifica1483(const char* parametri, const char* mtele, const char* busta,
                                const char* qualifica, char* importo) {
    Dec().salva(importo, LUNGHEZZA_DECIMALE);
    const char* codice = qualifica + QU_CODICE_1483;
    if (bianco(codice, 4) ||
        fnCodiceEsclusoTabellaTabe(qualifica, annoParametri(parametri), codice))
        return;
    const Dec valore = percentuale(imponibile(busta), decimale(qualifica, QU_ALIQUOTA_1483));
    valore.salva(importo, LUNGHEZZA_DECIMALE);
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr, valore, false, false);
}

void sbPostaContributoMassimale(const char* parametri, const char* mtele, const char* azienda,
                                const char* dipendente, const char* /*rapporto*/, const char* busta,
                                const char* qualifica, const char* importo1, const char* importo2,
                                const char* importo3, const char* aliquotaApplicata) {
    if (dipendente[DIP_MASSIMALE] != 'S') return;
    const char* codice = qualifica + QU_CODICE_MASSIMALE;
    if (bianco(codice, 4)) return;
    for (int altro : {QU_CODICE_1475, QU_CODICE_1483, QU_CODICE_1487})
        if (std::memcmp(codice, qualifica + altro, 4) == 0) return;
    const Dec base = imponibile(busta);
    const Dec aliquota = decimale(qualifica, QU_ALIQUOTA_MASSIMALE);
    Dec importo = qualifica[QU_MASSIMALE_IMPORTO] == 'I' ? aliquota : percentuale(base, aliquota);
    char primo[LUNGHEZZA_DECIMALE], secondo[LUNGHEZZA_DECIMALE];
    sbImportiRiferimentoTFR(parametri, azienda, dipendente, busta, qualifica, primo, secondo);
    const Dec massimale = percentuale(base, Dec::carica(primo, LUNGHEZZA_DECIMALE) -
                                                Dec::carica(aliquotaApplicata, LUNGHEZZA_DECIMALE) -
                                                Dec::carica(secondo, LUNGHEZZA_DECIMALE));
    const Dec altri = Dec::carica(importo1, LUNGHEZZA_DECIMALE) +
                      Dec::carica(importo2, LUNGHEZZA_DECIMALE) +
                      Dec::carica(importo3, LUNGHEZZA_DECIMALE);
    if (altri + importo > massimale) {
        importo = massimale - altri;
        if (importo.segno() < 0) importo = Dec();
    }
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr,
                     arrotondatoValuta(importo), false, false);
    if (qualifica[QU_MASSIMALE_BASE] == 'S')
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, qualifica + QU_CODICE_BASE_MASSIMALE,
                         &base, Dec(), true, true);
}

void sbPostaDatiInpsBusta(const char* parametri, const char* mtele, const char* /*dipendente*/,
                          const char* busta, const char* qualifica) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(intero(busta, bu::BU_ANNO.offset), dinps.data())) return;
    const Dec conguaglio = decimale(busta, BU_CONGUAGLIO_DATI_INPS);
    const Dec importo = decimale(busta, BU_IMPORTO_DATI_INPS);
    int indice;  // 0 base, 1 debit, 2 credit
    if (conguaglio.segno() > 0) {
        indice = 1;
    } else if (conguaglio.segno() < 0) {
        indice = 2;
    } else {
        const char genere = busta[bu::BU_GENERE.offset];
        const bool ammessa =
            genere == 'A' || (genere == 'B' && intero(busta, bu::BU_MESE.offset) != 12 &&
                              busta[BU_SENZA_DICEMBRE] != 'S');
        if (importo.zero() || busta[BU_CLASSE_EVENTO] == '5' || !ammessa) return;
        indice = 0;
    }
    const pds::Campo& codici = qualificaD2(qualifica) ? di::DI_CODICE_D2 : di::DI_CODICE;
    const char* codice = dinps.data() + codici.offsetDi(indice);
    if (indice == 0) {
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, &importo,
                         arrotondatoValuta(percentuale(
                             importo, decimale(dinps.data(), di::DI_ALIQUOTA_BUSTA.offset))),
                         true, true);
    } else {
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr,
                         conguaglio.segno() < 0 ? -conguaglio : conguaglio, true, true);
    }
}

void sbPostaDatiInpsConguaglio(const char* parametri, const char* mtele, const char* /*dipendente*/,
                               const char* busta, const char* altriDati, const char* qualifica) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(intero(altriDati, AD_ANNO), dinps.data())) return;
    const Dec importo =
        decimale(altriDati, AD_DATI_INPS) - decimale(altriDati, AD_DATI_INPS_PRECEDENTE);
    if (importo.zero()) return;
    const pds::Campo& codici = qualificaD2(qualifica) ? di::DI_CODICE_D2 : di::DI_CODICE;
    sbPostaVoceBusta(parametri, mtele, busta, qualifica,
                     dinps.data() + codici.offsetDi(importo.segno() > 0 ? 1 : 2), nullptr,
                     importo.segno() < 0 ? -importo : importo, true, true);
}

void sbPostaDatiInps(const char* parametri, const char* mtele, const char* /*azienda*/,
                     const char* dipendente, const char* datiRapporto, const char* busta,
                     const char* nuovoConguaglio, const char* qualifica, char* totale,
                     char* aliquota, const char* importo) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(intero(busta, bu::BU_ANNO.offset), dinps.data())) return;
    const char genere = busta[bu::BU_GENERE.offset];
    const bool ab = genere == 'A' || genere == 'B';
    Dec valore;
    if (importo != nullptr)
        valore = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    else if (ab)
        valore = nuovoConguaglio != nullptr ? decimale(nuovoConguaglio, NC_DATI_INPS) : Dec();
    else
        valore = decimale(busta, BU_DATI_INPS_ALTRI);
    const char* codice = dinps.data() + di::DI_CODICE_IMPORTO.offset;
    if (totale != nullptr) {
        if (!bianco(codice, 4) || valore.zero()) return;
        (Dec::carica(totale, LUNGHEZZA_DECIMALE) + valore).salva(totale, LUNGHEZZA_DECIMALE);
        if (aliquota == nullptr) return;
        Dec tasso = decimale(dinps.data(), di::DI_ALIQUOTA.offset);
        const Dec ridotta = decimale(qualifica, QU_PERCENTUALE_RIDOTTA);
        if (std::memcmp(dipendente + DIP_CATEGORIA, "SP", 2) != 0 && !ridotta.zero())
            tasso = tasso - percentuale(tasso, ridotta);
        if (fnIsFlagAttivoDaLuglio2013(parametri, datiRapporto) == 1)
            tasso = Dec::dividi(tasso, Dec::daIntero(2));
        tasso.salva(aliquota, LUNGHEZZA_DECIMALE);
        base::KalArrot(aliquota, 0, 4, LUNGHEZZA_DECIMALE, 2, base::ARROTONDA_VICINO);
        return;
    }
    if (!valore.zero())
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr, valore, false, false);
    if (genere == 'B' && nuovoConguaglio != nullptr) {
        const Dec secondo = decimale(nuovoConguaglio, NC_DATI_INPS_2);
        if (!secondo.zero())
            sbPostaVoceBusta(parametri, mtele, busta, qualifica,
                             dinps.data() + di::DI_CODICE_IMPORTO_2.offset, nullptr, secondo, false,
                             false);
    }
}

void sbPostaCodiciAnnuali(const char* parametri, const char* mtele, const char* busta,
                          const char* qualifica) {
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return;
    const int anno = intero(busta, bu::BU_ANNO.offset);
    const int mese = intero(busta, bu::BU_MESE.offset);
    const char* primo = nullptr;  // the first of four consecutive codes
    if (anno == 2008 || anno == 2009)
        primo = "L934";
    else if (anno == 2010 || anno == 2011)
        primo = "L944";
    else if (anno == 2012 && mese >= 7 && mese <= 9)
        primo = "L964";
    else if (anno == 2012 && mese >= 10)
        primo = "L974";
    else if (anno == 2013 && mese >= 10)
        primo = "L984";
    else if (anno == 2014 && mese >= 10)
        primo = "L924";
    else if (anno < 2008 || anno > 2014)
        primo = "L242";
    // January to June 2012 and January to September 2013 and 2014 have no yearly codes.
    if (primo == nullptr) return;
    char base[LUNGHEZZA_DECIMALE];
    (decimale(busta, bu::BU_IMPONIBILE_CONTRIBUTI.offset) + autotr(busta))
        .salva(base, LUNGHEZZA_DECIMALE);
    for (int i = 0; i < 4; ++i) {
        const char* importo = altriDati.data() + AD_IMPORTI_ANNUALI + LUNGHEZZA_DECIMALE * i;
        if (Dec::carica(importo, LUNGHEZZA_DECIMALE).zero()) continue;
        char codice[4];
        std::memcpy(codice, primo, 4);
        codice[3] = static_cast<char>(codice[3] + i);
        sbPostaCodiceAnnuale(parametri, mtele, busta, qualifica, codice, base, importo);
    }
}

void sbPostaCodiceAnnuale(const char* parametri, const char* mtele, const char* busta,
                          const char* qualifica, const char* codice, const char* imponibileVoce,
                          const char* importo) {
    const Dec base = Dec::carica(imponibileVoce, LUNGHEZZA_DECIMALE);
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, &base,
                     Dec::carica(importo, LUNGHEZZA_DECIMALE), true, true);
}

void sbPostaCodiceAUTOTR(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica) {
    const Dec totale = autotr(busta);
    if (totale.zero()) return;
    const int anno = intero(busta, bu::BU_ANNO.offset);
    const char* codice = anno == 2008 ? "H600" : (anno == 2009 ? "H700" : nullptr);
    if (codice == nullptr) return;
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, &totale, totale, true, true);
}

}  // namespace kal::filing
