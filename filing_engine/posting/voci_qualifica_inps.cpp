#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <cstring>
#include <vector>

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
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace di = pds::dinps;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int CODICE_TABELLA_DINPS = 65;
constexpr int NUMERO_CODICI_QUALIFICA = 4;
// The further codes of the qualification: 1475, 1483 and 1487 are the first, third and fourth.
constexpr int ULTERIORE_1475 = 0;
constexpr int ULTERIORE_1483 = 2;
constexpr int ULTERIORE_1487 = 3;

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
    return pds::intero(qualifica, tq::TQ_NC_SETTORE) > 0 &&
           pds::intero(qualifica, tq::TQ_NC_FASCIA) > 0;
}
// A qualification of kind "D2" that does not keep the ordinary INPS data codes.
bool qualificaD2(const char* qualifica) {
    return pds::inizia(qualifica, tq::TQ_70, "D2") && !pds::inizia(qualifica, tq::TQ_CLASSE, "9 ");
}

bool leggiDinps(int anno, char* dinps) {
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_TABELLA_DINPS, "/usr/pag/base/dinps",
                                               dinps, 1) == 1;
}

// The amount of the further code 1475 or 1487 (its slot among the qualification's further codes).
Dec importoAggiuntivo(const char* busta, const char* qualifica, int ulteriore) {
    const Dec aliquota = pds::dec(qualifica, tq::TQ_ALIQUOTE_ULTERIORI, ulteriore);
    if (pds::inizia(qualifica, tq::TQ_FLAG_ULTERIORI, "I", ulteriore)) return aliquota;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genereCIL(genere)) return percentuale(pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE), aliquota);
    const Dec ridotto = pds::dec(busta, bu::BU_IMPONIBILE_RIDOTTO);
    if (ridotto.zero()) return percentuale(imponibile(busta), aliquota);
    Dec importo = percentuale(
        pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) - ridotto + autotr(busta), aliquota);
    const Dec ridotta = pds::dec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE);
    if (!ridotta.zero()) {
        // The two rate parts taken off the further code's rate.
        Dec x = pds::dec(qualifica, tq::TQ_ALIQUOTA_SPETTACOLO, 0);
        Dec y = pds::dec(qualifica, tq::TQ_ALIQUOTA_SPETTACOLO, 1);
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
    if (genereCIL(*pds::posto(busta, bu::BU_GENERE))) {
        std::memcpy(imponibileBusta, pds::posto(busta, bu::BU_IMPORTO_CESSAZIONE),
                    bu::BU_IMPORTO_CESSAZIONE.lunghezza);
        return;
    }
    (pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + autotr(busta))
        .salva(imponibileBusta, LUNGHEZZA_DECIMALE);
}

void sbPostaCodiciQualifica(const char* parametri, const char* mtele, const char* /*azienda*/,
                            const char* /*dipendente*/, const char* busta, const char* qualifica) {
    if (conguaglioNuovo(qualifica)) return;
    const Dec base = imponibile(busta);
    for (int k = 0; k < NUMERO_CODICI_QUALIFICA; ++k)
        sbPostaVoceBusta(
            parametri, mtele, busta, qualifica, pds::posto(qualifica, tq::TQ_CODICI, k), nullptr,
            percentuale(base, pds::dec(qualifica, tq::TQ_ALIQUOTE_CODICI, k)), false, false);
}

void sbPostaCodiciAggiuntiviQualifica(const char* parametri, const char* mtele, const char* busta,
                                      const char* qualifica, char* primo, char* secondo) {
    Dec().salva(primo, LUNGHEZZA_DECIMALE);
    Dec().salva(secondo, LUNGHEZZA_DECIMALE);
    if (conguaglioNuovo(qualifica)) return;
    const int anno = annoParametri(parametri);
    const struct {
        int ulteriore;
        char* uscita;
    } codici[] = {{ULTERIORE_1475, primo}, {ULTERIORE_1487, secondo}};
    for (const auto& c : codici) {
        const char* codice = pds::posto(qualifica, tq::TQ_CODICI_ULTERIORI, c.ulteriore);
        if (bianco(codice, 4) || fnCodiceEsclusoTabellaTabe(qualifica, anno, codice)) continue;
        const Dec importo = importoAggiuntivo(busta, qualifica, c.ulteriore);
        importo.salva(c.uscita, LUNGHEZZA_DECIMALE);
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr, importo, false,
                         false);
    }
}

void sbPostaCodiceQualifica1483(const char* parametri, const char* mtele, const char* busta,
                                const char* qualifica, char* importo) {
    Dec().salva(importo, LUNGHEZZA_DECIMALE);
    const char* codice = pds::posto(qualifica, tq::TQ_CODICI_ULTERIORI, ULTERIORE_1483);
    if (bianco(codice, 4) ||
        fnCodiceEsclusoTabellaTabe(qualifica, annoParametri(parametri), codice))
        return;
    const Dec valore = percentuale(imponibile(busta),
                                   pds::dec(qualifica, tq::TQ_ALIQUOTE_ULTERIORI, ULTERIORE_1483));
    valore.salva(importo, LUNGHEZZA_DECIMALE);
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr, valore, false, false);
}

void sbPostaContributoMassimale(const char* parametri, const char* mtele, const char* azienda,
                                const char* dipendente, const char* /*rapporto*/, const char* busta,
                                const char* qualifica, const char* importo1, const char* importo2,
                                const char* importo3, const char* aliquotaApplicata) {
    if (!pds::inizia(dipendente, pds::dip::DIP_MASSIMALE, "S")) return;
    const char* codice = pds::posto(qualifica, tq::TQ_CODICE_MASSIMALE);
    if (bianco(codice, tq::TQ_CODICE_MASSIMALE.lunghezza)) return;
    for (int altro : {ULTERIORE_1475, ULTERIORE_1483, ULTERIORE_1487})
        if (pds::inizia(qualifica, tq::TQ_CODICI_ULTERIORI,
                        {codice, tq::TQ_CODICE_MASSIMALE.lunghezza}, altro))
            return;
    const Dec base = imponibile(busta);
    const Dec aliquota = pds::dec(qualifica, tq::TQ_ALIQUOTA_MASSIMALE);
    Dec importo = pds::inizia(qualifica, tq::TQ_MASSIMALE_IMPORTO, "I")
                      ? aliquota
                      : percentuale(base, aliquota);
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
    if (pds::inizia(qualifica, tq::TQ_MASSIMALE_BASE, "S"))
        sbPostaVoceBusta(parametri, mtele, busta, qualifica,
                         pds::posto(qualifica, tq::TQ_CODICE_BASE_MASSIMALE), &base, Dec(), true,
                         true);
}

void sbPostaDatiInpsBusta(const char* parametri, const char* mtele, const char* /*dipendente*/,
                          const char* busta, const char* qualifica) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(pds::intero(busta, bu::BU_ANNO), dinps.data())) return;
    const Dec conguaglio = pds::dec(busta, bu::BU_CONGUAGLIO_DATI_INPS);
    const Dec importo = pds::dec(busta, bu::BU_IMPORTO_DATI_INPS);
    int indice;  // 0 base, 1 debit, 2 credit
    if (conguaglio.segno() > 0) {
        indice = 1;
    } else if (conguaglio.segno() < 0) {
        indice = 2;
    } else {
        const char genere = *pds::posto(busta, bu::BU_GENERE);
        const bool ammessa =
            genere == 'A' || (genere == 'B' && pds::intero(busta, bu::BU_MESE) != 12 &&
                              !pds::inizia(busta, bu::BU_CONGUAGLIO_CESSAZIONE, "S"));
        if (importo.zero() || pds::inizia(busta, bu::BU_STATO_RAPPORTO, "5") || !ammessa) return;
        indice = 0;
    }
    const pds::Campo& codici = qualificaD2(qualifica) ? di::DI_CODICE_D2 : di::DI_CODICE;
    const char* codice = pds::posto(dinps.data(), codici, indice);
    if (indice == 0) {
        sbPostaVoceBusta(
            parametri, mtele, busta, qualifica, codice, &importo,
            arrotondatoValuta(percentuale(importo, pds::dec(dinps.data(), di::DI_ALIQUOTA_BUSTA))),
            true, true);
    } else {
        sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, nullptr,
                         conguaglio.segno() < 0 ? -conguaglio : conguaglio, true, true);
    }
}

void sbPostaDatiInpsConguaglio(const char* parametri, const char* mtele, const char* /*dipendente*/,
                               const char* busta, const char* altriDati, const char* qualifica) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(pds::intero(altriDati, ab::AB_ANNO), dinps.data())) return;
    const Dec importo =
        pds::dec(altriDati, ab::AB_DATI_INPS) - pds::dec(altriDati, ab::AB_DATI_INPS_PRECEDENTE);
    if (importo.zero()) return;
    const pds::Campo& codici = qualificaD2(qualifica) ? di::DI_CODICE_D2 : di::DI_CODICE;
    sbPostaVoceBusta(parametri, mtele, busta, qualifica,
                     pds::posto(dinps.data(), codici, importo.segno() > 0 ? 1 : 2), nullptr,
                     importo.segno() < 0 ? -importo : importo, true, true);
}

void sbPostaDatiInps(const char* parametri, const char* mtele, const char* /*azienda*/,
                     const char* dipendente, const char* datiRapporto, const char* busta,
                     const char* nuovoConguaglio, const char* qualifica, char* totale,
                     char* aliquota, const char* importo) {
    std::vector<char> dinps(LUNGHEZZA_RECORD, 0);
    if (!leggiDinps(pds::intero(busta, bu::BU_ANNO), dinps.data())) return;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const bool ab = genere == 'A' || genere == 'B';
    Dec valore;
    if (importo != nullptr)
        valore = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    else if (ab)
        valore =
            nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1) : Dec();
    else
        valore = pds::dec(busta, bu::BU_IMPORTO_L);
    const char* codice = pds::posto(dinps.data(), di::DI_CODICE_IMPORTO);
    if (totale != nullptr) {
        if (!bianco(codice, 4) || valore.zero()) return;
        (Dec::carica(totale, LUNGHEZZA_DECIMALE) + valore).salva(totale, LUNGHEZZA_DECIMALE);
        if (aliquota == nullptr) return;
        Dec tasso = pds::dec(dinps.data(), di::DI_ALIQUOTA);
        const Dec ridotta = pds::dec(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE);
        if (!pds::inizia(dipendente, pds::dip::DIP_CATEGORIA, "SP") && !ridotta.zero())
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
        const Dec secondo = pds::dec(nuovoConguaglio, ab::AB_NC_RIMBORSO);
        if (!secondo.zero())
            sbPostaVoceBusta(parametri, mtele, busta, qualifica,
                             pds::posto(dinps.data(), di::DI_CODICE_IMPORTO_2), nullptr, secondo,
                             false, false);
    }
}

void sbPostaCodiciAnnuali(const char* parametri, const char* mtele, const char* busta,
                          const char* qualifica) {
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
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
    // The base of the codes, summed once at the first yearly amount there is.
    char base[LUNGHEZZA_DECIMALE];
    bool conBase = false;
    for (int i = 0; i < ab::AB_IMPORTI_ANNUALI.ripetizioni; ++i) {
        const char* importo = pds::posto(altriDati.data(), ab::AB_IMPORTI_ANNUALI, i);
        if (pds::dec(altriDati.data(), ab::AB_IMPORTI_ANNUALI, i).zero()) continue;
        if (!conBase) {
            (pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + autotr(busta))
                .salva(base, LUNGHEZZA_DECIMALE);
            conBase = true;
        }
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
    // Only the payslips of 2008 and 2009 have the code: the pay items are summed for those alone.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const char* codice = anno == 2008 ? "H600" : (anno == 2009 ? "H700" : nullptr);
    if (codice == nullptr) return;
    const Dec totale = autotr(busta);
    if (totale.zero()) return;
    sbPostaVoceBusta(parametri, mtele, busta, qualifica, codice, &totale, totale, true, true);
}

}  // namespace kal::filing
