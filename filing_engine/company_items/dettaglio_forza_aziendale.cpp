#include "filing_engine/company_items/dettaglio_forza_aziendale.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/company_items/dipendenti_sostituiti.hpp"
#include "filing_engine/company_items/forza_aziendale.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;

constexpr int LUNGHEZZA_MTELE = 2048;
namespace rfa = pds::riga_forza_aziendale;
constexpr int LUNGHEZZA_RIGA = rfa::tracciato.lunghezza;
constexpr int LAYOUT_QUALIFICA = 50;
constexpr int LUNGHEZZA_QUALIFICA = 2048;
constexpr char NON_IN_FORZA = 'S';

using Record = std::vector<char>;

// The declaration's "DC" records of the month and position, in key order.
struct Dichiarazione {
    bool aperta = false;
    std::vector<Record> record;
};

Dichiarazione leggiDichiarazione(int azienda, int anno, int mese, const char* posizione) {
    Dichiarazione d;
    const std::string percorso = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return d;
    }
    d.aperta = true;
    Record r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_MTELE)), '\0');
    std::memcpy(pds::posto(r.data(), mt::MT_TIPO), "DC", 2);
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), posizione, mt::MT_POSIZIONE.lunghezza);
    std::fill_n(pds::posto(r.data(), mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza, ' ');
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (std::memcmp(pds::posto(r.data(), mt::MT_TIPO), "DC", 2) != 0 ||
            pds::intero(r.data(), mt::MT_ANNO) != anno ||
            pds::intero(r.data(), mt::MT_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), posizione,
                        mt::MT_POSIZIONE.lunghezza) != 0)
            break;
        d.record.push_back(r);
    }
    return d;
}

bool stessoLavoratore(const Record& a, const Record& b) {
    return std::memcmp(pds::posto(a.data(), mt::MT_LAVORATORE),
                       pds::posto(b.data(), mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza) == 0;
}

bool nonInForza(const Record& r) {
    return pds::lettera(r, mt::MT_TIPO_506) == NON_IN_FORZA;
}

// The worker's records to examine, the first of each worker: a record not in force is taken only
// when the worker's next progressive is missing or not in force either.
std::vector<const Record*> lavoratoriDaEsaminare(const std::vector<Record>& tutti) {
    std::vector<const Record*> scelti;
    const Record* ultimo = nullptr;
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        const Record& r = tutti[i];
        if (nonInForza(r)) {
            const int successivo = pds::intero(r.data(), mt::MT_PROGRESSIVO) + 1;
            const auto prossimo = std::find_if(tutti.begin(), tutti.end(), [&](const Record& s) {
                return stessoLavoratore(s, r) &&
                       pds::intero(s.data(), mt::MT_PROGRESSIVO) == successivo;
            });
            if (prossimo != tutti.end() && !nonInForza(*prossimo)) continue;
        }
        if (ultimo != nullptr && stessoLavoratore(*ultimo, r)) continue;
        scelti.push_back(&r);
        ultimo = &r;
    }
    return scelti;
}

// The figures of a worker that decide whether and how much he counts.
struct Lavoratore {
    const Record* r;
    char qualifica1, qualifica2, qualifica3;
    bool contribuzione73, inserimento, nonInForza, intermittente;
    core::Dec partTime, percentualeIntermittente;
};

bool contrattoInserimento(const Record& r) {
    const int codice = pds::intero(r.data(), mt::MT_QUALIFICA);
    if (codice == 0) return false;
    std::vector<char> q(LUNGHEZZA_QUALIFICA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_QUALIFICA, "/usr/pag/base/tabqu",
                                            q.data(), 0) <= 0)
        return false;
    const char* contratto = pds::posto(q.data(), pds::tabqu::TQ_70);
    return std::memcmp(contratto, "C1", 2) == 0 || std::memcmp(contratto, "C2", 2) == 0;
}

Lavoratore figure(const Record& r) {
    Lavoratore l{&r, 0, 0, 0, false, false, false, false, {}, {}};
    l.qualifica1 = pds::lettera(r, mt::MT_TIPO_LAVORATORE);
    l.qualifica2 = pds::lettera(r, mt::MT_PART_TIME);
    l.qualifica3 = pds::lettera(r, mt::MT_TEMPO_DETERMINATO);
    l.contribuzione73 = std::memcmp(pds::posto(r.data(), mt::MT_TIPO_CONTRIBUZIONE), "73", 2) == 0;
    l.inserimento = contrattoInserimento(r);
    l.nonInForza = nonInForza(r);
    l.percentualeIntermittente = pds::dec(r.data(), mt::MT_IMPORTO_TIPI_GH);
    l.intermittente = l.percentualeIntermittente.segno() >= 0;
    l.partTime = pds::dec(r.data(), mt::MTDPERCPT);
    return l;
}

bool esclusoPerQualifica1(char q) {
    return q == 'T' || q == 'V' || q == 'Z';
}

bool esclusoPerQualifiche(const Lavoratore& l) {
    return (l.qualifica1 == 'S' || l.qualifica1 == 'U') && l.qualifica2 == 'F' &&
           l.qualifica3 == 'D';
}

// The percentage as the detail shows it: two decimals, decimal comma, no blanks.
std::string percentuale(core::Dec valore) {
    char campo[7];
    valore.salva(campo, 7);
    char testo[16] = {};
    base::cfload(testo, campo, 0, 7, base::TIPO_DECIMALE, 12, 2);
    base::FormatStr(testo, 5, 12, 2);
    std::string t(testo);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// The explanation of the full detail.
std::string spiegazione(const Lavoratore& l) {
    if (esclusoPerQualifica1(l.qualifica1))
        return std::string("Escluso per: Qualifica1='") + l.qualifica1 + "'";
    if (esclusoPerQualifiche(l))
        return std::string("Escluso per: Qualifica1='") + l.qualifica1 +
               "' / Qualifica2='F' / Qualifica3='D'";
    if (l.contribuzione73) return "Escluso per: Tipo contribuzione=\"73\"";
    if (l.inserimento) return "Escluso per: contratto di inserimento";
    if (l.nonInForza) return "Escluso per: Lavoratore non in forza";
    if (!l.intermittente)
        return l.partTime.zero() ? "Incluso" : "% part-time = " + percentuale(l.partTime);
    return l.percentualeIntermittente.zero()
               ? "Escluso per: intermittente senza buste nel semestre prec."
               : "% intermittente = " + percentuale(l.percentualeIntermittente);
}

// The workers left out of the workforce of the month are listed by the workforce count in the
// work folder's dip_sost, which lives for one call only.
class ElencoSostituiti {
  public:
    ElencoSostituiti(int azienda, int anno, int mese, const char* posizione) {
        sbCreaArchivioDipSost();
        int contatore = 0;
        fnContaDipendentiForzaAziendale(azienda, anno, mese, posizione, &contatore);
    }
    ~ElencoSostituiti() { sbCancellaArchivioDipSost(); }
    ElencoSostituiti(const ElencoSostituiti&) = delete;
    ElencoSostituiti& operator=(const ElencoSostituiti&) = delete;
};

Record riga(const Record& r, const std::string& testo) {
    Record l(LUNGHEZZA_RIGA, '\0');
    std::memcpy(pds::posto(l.data(), rfa::RFA_CODICE_FISCALE),
                pds::posto(r.data(), mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(l.data(), rfa::RFA_COGNOME), pds::posto(r.data(), mt::MT_COGNOME),
                mt::MT_COGNOME.lunghezza);
    std::memcpy(pds::posto(l.data(), rfa::RFA_NOME), pds::posto(r.data(), mt::MT_NOME),
                mt::MT_NOME.lunghezza);
    std::memcpy(pds::posto(l.data(), rfa::RFA_ESITO), testo.data(),
                std::min<std::size_t>(testo.size(), rfa::RFA_ESITO.lunghezza));
    return l;
}

}  // namespace

int fnDettaglioNumLav_ForzaAziendale_Elabora(const char* archivioLavoro, int azienda, int anno,
                                             int mese, const char* posizioneInps, int modo) {
    if (posizioneInps == nullptr) return -1;
    ElencoSostituiti sostituiti(azienda, anno, mese, posizioneInps);
    const Dichiarazione d = leggiDichiarazione(azienda, anno, mese, posizioneInps);
    if (!d.aperta) return -1;
    for (const Record* r : lavoratoriDaEsaminare(d.record)) {
        if (fnEsisteDipSost(pds::posto(r->data(), mt::MT_LAVORATORE)) == 1) continue;
        const Lavoratore l = figure(*r);
        std::string testo;
        if (modo != 0)
            testo = spiegazione(l);
        else if (!esclusoPerQualifica1(l.qualifica1))
            testo = l.nonInForza ? "Escluso per: Lavoratore non in forza" : "Incluso";
        if (testo.empty()) continue;
        if (fnScriviRigaArchivioLavoro(archivioLavoro, riga(*r, testo).data(), LUNGHEZZA_RIGA) != 0)
            return 1;
    }
    return 0;
}

int fnDettaglioNumLav_ForzaAziendale_CalcolaTotali(int azienda, int anno, int mese,
                                                   const char* posizioneInps, char* totale,
                                                   char* totaleParziale) {
    core::Dec pieni, parziali;
    int contati = 0;
    if (posizioneInps != nullptr) {
        ElencoSostituiti sostituiti(azienda, anno, mese, posizioneInps);
        const Dichiarazione d = leggiDichiarazione(azienda, anno, mese, posizioneInps);
        for (const Record* r : lavoratoriDaEsaminare(d.record)) {
            if (fnEsisteDipSost(pds::posto(r->data(), mt::MT_LAVORATORE)) == 1) continue;
            const Lavoratore l = figure(*r);
            if (esclusoPerQualifica1(l.qualifica1) || l.contribuzione73 ||
                esclusoPerQualifiche(l) || l.inserimento || l.nonInForza)
                continue;
            ++contati;
            if (l.intermittente)
                parziali += l.percentualeIntermittente;
            else if (!l.partTime.zero())
                parziali += l.partTime;
            else
                pieni += core::Dec::daIntero(100);
        }
    }
    const core::Dec cento = core::Dec::daIntero(100);
    pieni = core::Dec::dividi(pieni, cento);
    char campo[7];
    if (parziali.segno() > 0) {
        parziali = core::Dec::dividi(parziali - core::Dec::daTesto("0.01").value(), cento);
        if (parziali.segno() > 0 && parziali < core::Dec::daIntero(1)) {
            parziali = core::Dec::daIntero(1);
        } else {
            parziali.salva(campo, 7);
            base::KalArrot(campo, 1, 0, 7, 4, base::ARROTONDA_VICINO);
            parziali = core::Dec::carica(campo, 7);
        }
    }
    if (totale != nullptr) pieni.salva(totale, 7);
    if (totaleParziale != nullptr) parziali.salva(totaleParziale, 7);
    return contati > 0 ? 1 : 0;
}

}  // namespace kal::filing
