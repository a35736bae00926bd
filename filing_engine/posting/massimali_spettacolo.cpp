#include "filing_engine/posting/massimali_spettacolo.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/decontribuzione_sud_filtro.hpp"
#include "filing_engine/posting/giorni_spettacolo_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

using core::Dec;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_ENPALS = 77;

namespace bu = pds::buste;
namespace tq = pds::tabqu;

// The qualification's two contribution codes and their rates.
constexpr int NUMERO_ALIQUOTE = tq::TQ_ALIQUOTA_SPETTACOLO.ripetizioni;
Dec aliquotaQualifica(const char* qualifica, int i) {
    return pds::dec(qualifica, tq::TQ_ALIQUOTA_SPETTACOLO, i);
}

Dec percento(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

// The daily ceiling of the payslip's year; false when the year has no record.
bool massimaleGiornaliero(const char* busta, Dec* massimale) {
    std::vector<char> enpals(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, pds::buste::BU_ANNO), 0,
                                            CODICE_TABELLA_ENPALS, "/usr/pag/base/enpals",
                                            enpals.data(), 1) != 1)
        return false;
    *massimale = pds::dec(enpals.data(), pds::enpals::EN_MASSIMALE_GIORNALIERO);
    return true;
}

void posta(const char* parametri, const char* mtele, const char* qualifica, const char* busta,
           const char* codice, Dec imponibile, Dec importo) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    imponibile.salva(voce.Imponibile, LD);
    importo.salva(voce.Importo, LD);
    sbImpostaGiorniImportoVoce(&voce, busta);
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
}

}  // namespace

void sbPostaContributiEnpals(const char* parametri, const char* mtele, const char* qualifica,
                             const char* busta, const char* baseTotale, const char* baseMassimale,
                             char* residuo) {
    Dec massimale;
    if (!massimaleGiornaliero(busta, &massimale)) return;
    const int giorni = pds::intero(busta, bu::BU_GIORNI);
    for (int i = 0; i < NUMERO_ALIQUOTE; ++i) {
        const Dec aliquota = aliquotaQualifica(qualifica, i);
        if (aliquota.zero()) continue;
        (decimale(residuo, 0) - percento(decimale(baseTotale, 0), aliquota)).salva(residuo, LD);
        Dec imponibile = decimale(baseMassimale, 0);
        const Dec tetto = massimale * Dec::daIntero(giorni);
        if (giorni != 0 && !massimale.zero() && tetto < imponibile) imponibile = tetto;
        posta(parametri, mtele, qualifica, busta,
              pds::posto(qualifica, tq::TQ_CODICE_SPETTACOLO, i), imponibile,
              arrotondatoValuta(percento(imponibile, aliquota), 0));
    }
}

void sbPostaContributiSopraMassimale(const char* parametri, const char* mtele,
                                     const char* qualifica, const char* busta,
                                     const char* datiMese) {
    Dec massimale;
    if (!massimaleGiornaliero(busta, &massimale)) return;
    const int giorni = static_cast<int>(
        fnGiorniMeseSpettacoloBusta(aziendaParametri(parametri), busta, datiMese).parteIntera());
    const Dec tetto = massimale * Dec::daIntero(giorni);
    const Dec retribuzione = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    const char* codici[] = {"R808", "R809"};
    for (int i = 0; i < 2; ++i) {
        const Dec aliquota = aliquotaQualifica(qualifica, i);
        if (aliquota.zero() || giorni == 0 || massimale.zero() || retribuzione <= tetto) continue;
        const Dec imponibile = arrotondatoValuta(retribuzione - tetto, 1);
        posta(parametri, mtele, qualifica, busta, codici[i], imponibile,
              arrotondatoValuta(percento(imponibile, aliquota), 0));
    }
}

namespace {

namespace mt = pds::mtele;

constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int PRIMO_MESE_CONTROLLO = 10;
constexpr int PRIMO_MESE_RICALCOLO = 7;
constexpr int ULTIMO_MESE_RICALCOLO = 9;

}  // namespace

void perRecordMeseLavoratore(int fdMtele, const char* mtele, int mese,
                             const std::function<bool(const char*)>& fai) {
    // Key order: kind, year, month, position, worker, progressive. Each kind of the section
    // letter is looked at in the month alone, and under each position at the worker's key alone:
    // the other months and the other workers' records are passed over by the key.
    std::vector<char> r(LUNGHEZZA_RECORD, 0);
    const int anno = pds::intero(mtele, mt::MT_ANNO);
    const char* lavoratore = pds::posto(mtele, mt::MT_LAVORATORE);
    constexpr int16_t MINIMO = std::numeric_limits<int16_t>::min();
    // The position, worker and progressive of the key at their lowest.
    const auto daPosizione = [&] {
        std::memset(pds::posto(r.data(), mt::MT_POSIZIONE), 0, mt::MT_POSIZIONE.lunghezza);
        std::memset(pds::posto(r.data(), mt::MT_LAVORATORE), 0, mt::MT_LAVORATORE.lunghezza);
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, MINIMO);
    };
    r[0] = mtele[0];
    pds::setIntero(r.data(), mt::MT_ANNO, MINIMO);
    pds::setIntero(r.data(), mt::MT_MESE, MINIMO);
    daPosizione();
    int rc = isam::isamrg(fdMtele, r.data(), 0);
    while (rc == 0 && r[0] == mtele[0]) {
        const int annoLetto = pds::intero(r.data(), mt::MT_ANNO);
        const int meseLetto = pds::intero(r.data(), mt::MT_MESE);
        if (annoLetto < anno || (annoLetto == anno && meseLetto < mese)) {
            // Before the month in this kind: to the month.
            pds::setIntero(r.data(), mt::MT_ANNO, anno);
            pds::setIntero(r.data(), mt::MT_MESE, mese);
            daPosizione();
            rc = isam::isamrg(fdMtele, r.data(), 0);
            continue;
        }
        if (annoLetto != anno || meseLetto != mese) {
            // Past the month in this kind: to the next kind.
            if (static_cast<unsigned char>(r[1]) == 0xFF) break;
            r[1] = static_cast<char>(static_cast<unsigned char>(r[1]) + 1);
            pds::setIntero(r.data(), mt::MT_ANNO, MINIMO);
            pds::setIntero(r.data(), mt::MT_MESE, MINIMO);
            daPosizione();
            rc = isam::isamrg(fdMtele, r.data(), 0);
            continue;
        }
        // In the month of this kind: to the worker's records under each position.
        char tipo[mt::MT_TIPO.lunghezza];
        std::memcpy(tipo, pds::posto(r.data(), mt::MT_TIPO), sizeof tipo);
        const auto nelMese = [&tipo, anno, mese](const char* x) {
            return std::memcmp(x, tipo, sizeof tipo) == 0 && pds::intero(x, mt::MT_ANNO) == anno &&
                   pds::intero(x, mt::MT_MESE) == mese;
        };
        rc = fnAlLavoratoreMtele(fdMtele, r.data(), lavoratore, rc, nelMese);
        if (rc != 0 || !nelMese(r.data())) continue;
        if (!fai(r.data())) return;
        rc = isam::isamrn(fdMtele, r.data(), 0);
    }
}

namespace {

// The amount of the code already declared for the worker's record.
Dec dichiarato(int azienda, int dipendente, const char* record, const char* codice) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memcpy(voce.Codice, codice, 4);
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    if (fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) != 1) return Dec();
    char importo[LD];
    if (fnDecontribuzioneSud_TeleRil_Filtra(azienda, dipendente, record, recordCodice.data(),
                                            importo, 1) != 1)
        return Dec();
    return Dec::carica(importo, LD);
}

struct Ricalcolo {
    const char* parametri;
    const char* dipendente;
    const char* qualifica;
    int fdMtele;
    const char* mtele;
    Dec massimale;
    int meseCorrente = 0;
    char calcolato1[LD] = {}, calcolato2[LD] = {};
    char recupero1[LD] = {}, recupero2[LD] = {};
    std::vector<char> ultimaBusta = std::vector<char>(LUNGHEZZA_RECORD, 0);

    void confronta() {
        if (meseCorrente == 0) return;
        sbConfrontaSopraMassimaleMese(fdMtele, mtele, meseCorrente, parametri, dipendente,
                                      calcolato1, recupero1, calcolato2, recupero2);
    }
};

int fnBustaSopraMassimale(char* busta, void* dati) {
    auto& r = *static_cast<Ricalcolo*>(dati);
    const int mese = pds::intero(busta, pds::buste::BU_MESE);
    if (mese > ULTIMO_MESE_RICALCOLO) return 2;
    if (mese != r.meseCorrente) {
        r.confronta();
        Dec().salva(r.calcolato1, LD);
        Dec().salva(r.calcolato2, LD);
        r.meseCorrente = mese;
    }
    std::memcpy(r.ultimaBusta.data(), busta, LUNGHEZZA_RECORD);
    const int giorni = pds::intero(busta, bu::BU_GIORNI);
    const Dec tetto = r.massimale * Dec::daIntero(giorni);
    const Dec retribuzione = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (giorni == 0 || r.massimale.zero() || retribuzione <= tetto) return 1;
    const Dec eccedenza = arrotondatoValuta(retribuzione - tetto, 1);
    char* calcolati[] = {r.calcolato1, r.calcolato2};
    for (int i = 0; i < 2; ++i)
        (decimale(calcolati[i], 0) +
         arrotondatoValuta(percento(eccedenza, aliquotaQualifica(r.qualifica, i)), 0))
            .salva(calcolati[i], LD);
    return 1;
}

}  // namespace

void sbConfrontaSopraMassimaleMese(int fdMtele, const char* mtele, int mese, const char* parametri,
                                   const char* dipendente, char* calcolato1, char* recupero1,
                                   char* calcolato2, char* recupero2) {
    const int azienda = aziendaParametri(parametri);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    Dec dichiarato1, dichiarato2;
    perRecordMeseLavoratore(fdMtele, mtele, mese, [&](const char* record) {
        if (pds::posto(record, mt::MT_TIPO)[1] == 'I') return true;
        dichiarato1 += dichiarato(azienda, numero, record, "R808");
        dichiarato2 += dichiarato(azienda, numero, record, "R809");
        return true;
    });
    const auto confronta = [](Dec dichiarato, char* calcolato, char* recupero) {
        if (dichiarato <= decimale(calcolato, 0)) return;
        const Dec differenza = dichiarato - decimale(calcolato, 0);
        differenza.salva(calcolato, LD);
        (decimale(recupero, 0) + differenza).salva(recupero, LD);
    };
    confronta(dichiarato1, calcolato1, recupero1);
    confronta(dichiarato2, calcolato2, recupero2);
}

int fnRecuperoContributiSopraMassimale(const char* parametri, const char* azienda,
                                       const char* busta, const char* dipendente, const char* mtele,
                                       const char* qualifica) {
    const int meseRecupero = pds::intero(azienda, pds::ditte::DT_MESE_RECUPERO_MASSIMALE);
    const int meseDenuncia = meseParametri(parametri);
    if (meseRecupero != 0 && meseRecupero != meseDenuncia) return 0;
    const int codiceAzienda = aziendaParametri(parametri);
    isam::ArchivioAperto archivio(percorsoArchivioLav(codiceAzienda, "mtele"), 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "mtele");
        return 0;
    }
    std::vector<char> qualificaLetta(LUNGHEZZA_RECORD, 0);
    if (qualifica == nullptr) {
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 1,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                qualificaLetta.data(), 1) != 1)
            return 0;
        qualifica = qualificaLetta.data();
    }

    // A correction already declared from October on is not made again.
    for (int mese = PRIMO_MESE_CONTROLLO; mese <= meseDenuncia; ++mese) {
        bool presente = false;
        perRecordMeseLavoratore(archivio.handle(), mtele, mese, [&](const char* record) {
            for (const char* codice : {"E775", "E776"}) {
                VoceDM10 voce;
                std::memset(&voce, 0, sizeof voce);
                sbInizializzaVoceDM10(&voce, parametri, record);
                voce.Mese = mese;
                std::memcpy(voce.Codice, codice, 4);
                if (fnLeggiVoceDM10Archivio(&voce) == 1) presente = true;
            }
            return !presente;
        });
        if (presente) return 0;
    }

    Ricalcolo r{parametri, dipendente, qualifica, archivio.handle(), mtele, Dec()};
    if (!massimaleGiornaliero(busta, &r.massimale)) return 0;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        annoParametri(parametri), PRIMO_MESE_RICALCOLO,
        pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0, ULTIMO_MESE_RICALCOLO, ' ', 0, 0,
        fnBustaSopraMassimale, &r);
    r.confronta();

    bool postato = false;
    const char* codici[] = {"E775", "E776"};
    const char* recuperi[] = {r.recupero1, r.recupero2};
    for (int i = 0; i < 2; ++i) {
        const Dec recupero = decimale(recuperi[i], 0);
        if (recupero.segno() <= 0) continue;
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, parametri, mtele);
        voce.RecordQualifica = qualifica;
        std::memcpy(voce.Codice, codici[i], 4);
        recupero.salva(voce.Importo, LD);
        sbImpostaGiorniImportoVoce(&voce, busta);
        if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
        fnPostaVoceDM10(&voce);
        postato = true;
    }
    return postato ? 1 : 0;
}

}  // namespace kal::filing
