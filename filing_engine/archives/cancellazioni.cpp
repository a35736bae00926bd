#include "filing_engine/archives/cancellazioni.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lavoratori_non_denunciati.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/riepiloghi_ril_sal.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/intervalli_lettera.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace at = pds::atele;
// The worker key of a worker record (a tele_r record, or any record with the same key).
namespace tr = pds::tele_r;

int intero(const char* record, int offset) {
    return core::caricaInt16(record + offset);
}
void impostaIntero(char* record, int offset, int valore) {
    core::salvaInt16(record + offset, static_cast<int16_t>(valore));
}
bool uguali(const char* a, const char* b, int lunghezza) {
    return std::memcmp(a, b, static_cast<std::size_t>(lunghezza)) == 0;
}

bool letteraInElenco(char lettera, const char* lettere) {
    return lettera != '\0' && std::strchr(lettere, lettera) != nullptr;
}

// The end of a walk: the archive's end is normal, any other failure of a read is reported.
int esitoFineLettura(isam::ArchivioAperto& a, int rc, const std::string& percorso) {
    if (rc == 0 || rc == isam::ENOREC || rc == isam::ENOCURR) return 0;
    mostraErroreArchivio("Errore <%d> in lettura archivio: %s", rc, percorso);
    return -1;
}

// The companion of tele_p came after the company's other archives: a company folder made before
// it has none, and so no record of it to delete.
bool compagnoAssente(const isam::ArchivioAperto& a, std::string_view archivio) {
    return archivio == "tele_p2" && a.errore() == isam::ENOENT_ARCHIVIO;
}

struct VoceSezione {
    const char* archivio;
    int chiave;
    const char* lettere;  // null: every record
    bool conLavoratore;   // the worker record narrows the walk
    enum Quando { Tutti, Sempre, TuttiODatiAzienda } quando;
};

constexpr VoceSezione sezioneDipendenti[] = {
    {"mtele", 2, "D", false, VoceSezione::Tutti},
    {"tele_rv", 1, "ADEFGHIJKLMNOPQRSTUVZ", true, VoceSezione::Sempre},
    {"tele_da", 1, nullptr, false, VoceSezione::TuttiODatiAzienda},
    {"tele_r", 1, "CDER", false, VoceSezione::Tutti},
    {"tele_r2", 1, "R", false, VoceSezione::Tutti},
    {"unicig_r", 1, "U", false, VoceSezione::Tutti},
    {"unicigrv", 1, nullptr, true, VoceSezione::Sempre},
    {"tele_p", 1, nullptr, false, VoceSezione::Tutti},
    {"tele_p2", 1, nullptr, false, VoceSezione::Tutti},
    {"tele_s", 1, nullptr, true, VoceSezione::Sempre},
    {"tele_cg", 1, nullptr, true, VoceSezione::Sempre},
    {"tele_cig", 1, nullptr, false, VoceSezione::Tutti},
    {"cigcongd", 0, nullptr, false, VoceSezione::Tutti},
    {"cigcongq", 0, nullptr, false, VoceSezione::Tutti},
};
constexpr VoceSezione sezioneCollaboratori[] = {
    {"mtele", 2, "C", false, VoceSezione::Tutti},
    {"tele_rv", 1, "B", true, VoceSezione::Sempre},
};
constexpr VoceSezione sezionePercipienti[] = {
    {"mtele", 2, "P", false, VoceSezione::Tutti},
    {"tele_rv", 1, "C", true, VoceSezione::Sempre},
};
constexpr VoceSezione sezioneExEnpals[] = {
    {"mtele", 2, "E", false, VoceSezione::Tutti},
    {"exenpdet", 0, nullptr, false, VoceSezione::Tutti},
};
constexpr VoceSezione sezioneExDmag[] = {
    {"mtele", 2, "M", false, VoceSezione::Tutti},
    {"exdmag", 0, nullptr, false, VoceSezione::Tutti},
    {"tele_som", 1, nullptr, false, VoceSezione::Tutti},
    {"dmag_evf", 0, nullptr, false, VoceSezione::Tutti},
};

std::span<const VoceSezione> vociSezione(int sezione) {
    switch (sezione) {
        case 1:
            return sezioneDipendenti;
        case 2:
            return sezioneCollaboratori;
        case 3:
            return sezionePercipienti;
        case 5:
            return sezioneExEnpals;
        case 6:
            return sezioneExDmag;
        default:
            return {};
    }
}

// Whether a key part is the 2-byte integer (the year, the month) at `inizio`, ascending.
bool parteIntera(const isam::ParteChiave& p, int inizio) {
    return p.tipo == isam::PARTE_INTERO && p.inizio == inizio && p.lunghezza == 2;
}

// Whether a key part is the position at the offset the walk reads it from.
bool parteDellaPosizione(const isam::ParteChiave& p, const CampiArchivio& c) {
    return p.tipo == isam::PARTE_CARATTERI && p.inizio == c.posizione &&
           p.lunghezza == tr::TR_POSIZIONE.lunghezza;
}

// Whether the selected key (`chiave`, from 0) of the open archive begins with the year and the
// month at the offsets the walk reads them from, both ascending (and, `conPosizione`, the
// position after them).
bool chiaveIniziaConPeriodo(const isam::ArchivioAperto& a, int chiave, const CampiArchivio& c,
                            bool conPosizione = false) {
    isam::DescrizioneChiave d{};
    if (c.anno < 0 || c.mese < 0 || isam::ais_indexinfo(a.handle(), &d, chiave + 1) != 0 ||
        d.numeroParti < (conPosizione ? 3 : 2))
        return false;
    return parteIntera(d.parti[0], c.anno) && parteIntera(d.parti[1], c.mese) &&
           (!conPosizione || parteDellaPosizione(d.parti[2], c));
}

// Whether no record of the month (of the position `posizione`, when given) sorts before
// `record`, the first one the walk met on its key: then the walk takes every record of the month
// (of the position) from there on, and a range that takes them all takes the same records.
bool nessunoPrimaDellaLettura(isam::ArchivioAperto& a, std::span<char> record,
                              const CampiArchivio& c, int anno, int mese, const char* posizione) {
    char* r = record.data();
    const int rc = a.leggiPrecedente(record);
    if (rc != 0) return rc == isam::ENOREC || rc == isam::ENOCURR;
    return intero(r, c.anno) != anno || intero(r, c.mese) != mese ||
           (posizione != nullptr &&
            !uguali(r + c.posizione, posizione, tr::TR_POSIZIONE.lunghezza));
}

// The outcome of a range delete: 0, or -1 after the failure was shown.
int esitoCancellazione(int rc, const std::string& percorso) {
    if (rc == 0) return 0;
    mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", isam::get_iserrno(),
                         percorso);
    return -1;
}

// A walk that deletes every record of the month from `record`, the first one it met, deletes
// the month's whole key range when no record of the month comes before that first one: then the
// walk and the range take the same records, and the range takes them in one statement instead of
// one delete and one look-up each. 1 when the range was deleted (0 in `esito`, or -1 after the
// failure was shown), 0 when the walk has to do it (it reads again from the start of the month).
int cancellaMeseIntero(isam::ArchivioAperto& a, std::span<char> record, int chiave,
                       const CampiArchivio& c, int anno, int mese, const std::string& percorso,
                       int& esito) {
    if (!chiaveIniziaConPeriodo(a, chiave, c) ||
        !nessunoPrimaDellaLettura(a, record, c, anno, mese, nullptr))
        return 0;
    char* r = record.data();
    impostaIntero(r, c.anno, anno);
    impostaIntero(r, c.mese, mese);
    esito = esitoCancellazione(isam::cancellaIntervallo(a.handle(), r, 2), percorso);
    return 1;
}

// The key of the open archive that begins with the kind (a text part at the kind's offset), the
// year and the month (and, `conPosizione`, the position) where the walk reads them: its number
// from 0, or -1 when the archive has none.
int chiaveTipoPeriodo(const isam::ArchivioAperto& a, const CampiArchivio& c, bool conPosizione) {
    if (c.tipo < 0 || c.anno < 0 || c.mese < 0 || (conPosizione && c.posizione < 0)) return -1;
    for (int k = 0;; ++k) {
        isam::DescrizioneChiave d{};
        if (isam::ais_indexinfo(a.handle(), &d, k + 1) != 0) return -1;
        if (d.numeroParti < (conPosizione ? 4 : 3)) continue;
        if (d.parti[0].tipo == isam::PARTE_CARATTERI && d.parti[0].inizio == c.tipo &&
            parteIntera(d.parti[1], c.anno) && parteIntera(d.parti[2], c.mese) &&
            (!conPosizione || parteDellaPosizione(d.parti[3], c)))
            return k;
    }
}

// The same for a walk that deletes the month's records (of the position `posizione`, when
// given) of the kinds beginning with one of `lettere`: where a key begins with the kind, the
// year and the month, each letter's records are the ranges of its kinds in the month, all
// deleted in one statement.
int cancellaMesePerLettera(isam::ArchivioAperto& a, std::span<char> record, int chiaveLettura,
                           const CampiArchivio& c, int anno, int mese, const char* posizione,
                           const char* lettere, const std::string& percorso, int& esito) {
    // The walk's key keeps the month's records (of the position) together, so that the walk
    // reaches each of them.
    if (!chiaveIniziaConPeriodo(a, chiaveLettura, c, posizione != nullptr)) return 0;
    const int chiave = chiaveTipoPeriodo(a, c, posizione != nullptr);
    if (chiave < 0 || !nessunoPrimaDellaLettura(a, record, c, anno, mese, posizione)) return 0;
    char* r = record.data();
    impostaIntero(r, c.anno, anno);
    impostaIntero(r, c.mese, mese);
    if (posizione != nullptr) std::memcpy(r + c.posizione, posizione, tr::TR_POSIZIONE.lunghezza);
    if (a.selezionaChiave(chiave) != 0) {
        esito = esitoCancellazione(-1, percorso);
        return 1;
    }
    esito = esitoCancellazione(
        isam::cancellaIntervalliPerLettera(a.handle(), r, posizione != nullptr ? 4 : 3, lettere),
        percorso);
    return 1;
}

}  // namespace

int fnCancellaPeriodoArchivio(const char* parametri, const char* archivio, int chiave,
                              const char* lettere, const char* recordLavoratore,
                              uint32_t finestraProgresso) {
    char testo[64];
    std::snprintf(testo, sizeof testo, " | |Archivio        [%-8.8s]|", archivio);
    sbMostraProgresso(finestraProgresso, testo);

    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), archivio);
    isam::ArchivioAperto a(percorso, 'u', 'a');
    std::vector<char> buffer;
    if (!a && compagnoAssente(a, archivio)) return 0;
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    if (!preparaBufferArchivio(archivio, a.lunghezzaRecord(), buffer)) return -1;
    if (a.selezionaChiave(chiave) != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    const CampiArchivio c = campiArchivio(archivio);
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const bool conFiltro = recordLavoratore == nullptr && filtroPosizioneImpostato(parametri);
    const char* posizione = recordLavoratore != nullptr
                                ? pds::posto(recordLavoratore, tr::TR_POSIZIONE)
                                : filtroPosizione(parametri).data();
    impostaIntero(r, c.anno, anno);
    impostaIntero(r, c.mese, mese);
    if (c.posizione >= 0) std::memcpy(r + c.posizione, posizione, tr::TR_POSIZIONE.lunghezza);
    if (recordLavoratore != nullptr && c.lavoratore >= 0)
        std::memcpy(r + c.lavoratore, pds::posto(recordLavoratore, tr::TR_LAVORATORE),
                    tr::TR_LAVORATORE.lunghezza);

    std::vector<char> inizio(buffer);
    int rc = a.leggiDaChiave(record);
    // Every record of the month goes in one statement when no worker narrows the walk: the whole
    // month's range when neither a position nor a kind narrows it, else the ranges of the kinds
    // (of the position) where a key begins with the kind.
    if (rc == 0 && recordLavoratore == nullptr && intero(r, c.anno) == anno &&
        intero(r, c.mese) == mese &&
        (!conFiltro || c.posizione < 0 ||
         uguali(r + c.posizione, posizione, tr::TR_POSIZIONE.lunghezza))) {
        int esito = 0;
        const char* delFiltro = conFiltro && c.posizione >= 0 ? posizione : nullptr;
        const int presa = lettere == nullptr
                              ? (conFiltro ? 0
                                           : cancellaMeseIntero(a, record, chiave, c, anno, mese,
                                                                percorso, esito))
                              : cancellaMesePerLettera(a, record, chiave, c, anno, mese, delFiltro,
                                                       lettere, percorso, esito);
        if (presa != 0) return esito;
        std::memcpy(r, inizio.data(), record.size());
        rc = a.leggiDaChiave(record);
    }
    while (rc == 0) {
        if (intero(r, c.anno) != anno || intero(r, c.mese) != mese) break;
        if (recordLavoratore != nullptr) {
            if (c.posizione >= 0 &&
                !uguali(r + c.posizione, pds::posto(recordLavoratore, tr::TR_POSIZIONE),
                        tr::TR_POSIZIONE.lunghezza))
                break;
            if (c.lavoratore >= 0 &&
                !uguali(r + c.lavoratore, pds::posto(recordLavoratore, tr::TR_LAVORATORE),
                        tr::TR_LAVORATORE.lunghezza))
                break;
            if (c.interi[0] >= 0 &&
                intero(r, c.interi[0]) != pds::intero(recordLavoratore, tr::TR_PROGRESSIVO))
                break;
            if (c.interi[1] >= 0 &&
                intero(r, c.interi[1]) != pds::intero(recordLavoratore, tr::TR_PROGRESSIVO_2))
                break;
        } else if (conFiltro && c.posizione >= 0 &&
                   !uguali(r + c.posizione, posizione, tr::TR_POSIZIONE.lunghezza)) {
            break;
        }
        const bool daCancellare =
            lettere == nullptr || (c.tipo >= 0 && letteraInElenco(r[c.tipo], lettere));
        if (daCancellare) {
            if (a.cancella(record) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                     percorso);
                return -1;
            }
            rc = a.leggiDaChiave(record);
        } else {
            rc = a.leggiSuccessivo(record);
        }
    }
    return esitoFineLettura(a, rc, percorso);
}

int fnArchiviUniemens_Cancellazione(const char* parametri, int sezione, uint32_t finestraProgresso,
                                    int tutti, int datiAzienda, const char* recordLavoratore) {
    int somma = 0;
    for (const VoceSezione& v : vociSezione(sezione)) {
        const bool esegui =
            v.quando == VoceSezione::Sempre || (v.quando == VoceSezione::Tutti && tutti == 1) ||
            (v.quando == VoceSezione::TuttiODatiAzienda && (tutti == 1 || datiAzienda == 1));
        if (!esegui) continue;
        somma += fnCancellaPeriodoArchivio(parametri, v.archivio, v.chiave, v.lettere,
                                           v.conLavoratore ? recordLavoratore : nullptr,
                                           finestraProgresso);
    }
    // The whole section takes with it the workers that its last computation of the month left
    // out: this one names them again if they are still left out.
    if (tutti == 1 && fnCancellaNonDenunciatiMese(parametri, sezione, finestraProgresso) < 0)
        somma = -1;
    // The whole employees' section takes the month's reconciliation records with it, of
    // employees and collaborators alike (of the filtered position only).
    if (sezione == 1 && tutti == 1) {
        char testo[64];
        std::snprintf(testo, sizeof testo, " | |Archivio        [%-8.8s]|", "tele_ril");
        sbMostraProgresso(finestraProgresso, testo);
        const std::string filtro(filtroPosizione(parametri));
        if (fnCancellaRiepiloghiRilSal(
                aziendaParametri(parametri), annoParametri(parametri), meseParametri(parametri),
                nullptr, filtroPosizioneImpostato(parametri) ? filtro.c_str() : nullptr) < 0)
            somma = -1;
    }
    return somma < 0 ? -1 : 0;
}

int fnCancellaRecordArchivioLavoratore(const char* parametri, const char* archivio,
                                       const char* tipo, int anno, int mese,
                                       const char* lavoratore) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), archivio);
    isam::ArchivioAperto a(percorso, 'u', 'a');
    if (!a && compagnoAssente(a, archivio)) return 0;
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return 1;
    }
    std::vector<char> buffer;
    if (!preparaBufferArchivio(archivio, a.lunghezzaRecord(), buffer)) return 1;
    const CampiArchivio c = campiArchivio(archivio);
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const char* filtro = filtroPosizione(parametri).data();
    if (c.tipo >= 0 && tipo != nullptr) std::memcpy(r + c.tipo, tipo, tr::TR_TIPO.lunghezza);
    impostaIntero(r, c.anno, anno);
    impostaIntero(r, c.mese, mese);
    if (c.posizione >= 0) std::memcpy(r + c.posizione, filtro, tr::TR_POSIZIONE.lunghezza);
    if (c.lavoratore >= 0) std::memcpy(r + c.lavoratore, lavoratore, tr::TR_LAVORATORE.lunghezza);

    int rc = a.leggiDaChiave(record);
    while (rc == 0) {
        if ((c.tipo >= 0 && tipo != nullptr && !uguali(r + c.tipo, tipo, tr::TR_TIPO.lunghezza)) ||
            intero(r, c.anno) != anno || intero(r, c.mese) != mese)
            break;
        const bool daCancellare =
            (!conFiltro || c.posizione < 0 ||
             uguali(r + c.posizione, filtro, tr::TR_POSIZIONE.lunghezza)) &&
            (c.lavoratore < 0 || uguali(r + c.lavoratore, lavoratore, tr::TR_LAVORATORE.lunghezza));
        if (daCancellare) {
            if (a.cancella(record) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                     percorso);
                return 1;
            }
            rc = a.leggiDaChiave(record);
        } else {
            rc = a.leggiSuccessivo(record);
        }
    }
    return esitoFineLettura(a, rc, percorso) == 0 ? 0 : 1;
}

int fnCancellaRecordLavoratore(const char* parametri, int sezione, const char* recordMtele) {
    const int anno = static_cast<int>(pds::intero(recordMtele, mt::MT_ANNO));
    const int mese = static_cast<int>(pds::intero(recordMtele, mt::MT_MESE));
    const char* lavoratore = pds::posto(recordMtele, mt::MT_LAVORATORE);
    const char seconda = pds::posto(recordMtele, mt::MT_TIPO)[1];
    struct Tipo {
        const char* archivio;
        std::string tipo;  // empty: the archive has no kind
        bool compagno = false;  // a companion archive, which a company may not have
    };
    std::vector<Tipo> tipi;
    auto aggiungi = [&](const char* archivio, const char* lettere) {
        for (const char* l = lettere; *l != '\0'; ++l)
            tipi.push_back({archivio, {*l, seconda}});
    };
    switch (sezione) {
        case 1:
            aggiungi("tele_p", "PC");
            aggiungi("tele_p2", "P");
            aggiungi("tele_r", "CDER");
            aggiungi("tele_r2", "R");
            // The previous month's pay record's companion, in the archive of its own.
            tipi.push_back({"tele_rmp", {'R', seconda}, true});
            aggiungi("unicig_r", "U");
            aggiungi("unicigrv", "K");
            aggiungi("tele_rv", "ADEFGHIJKLMNOPQRSTUVWXYZ");
            aggiungi("tele_s", "ABCDEFGHIJKLMNOPQR");
            for (const char* k :
                 {"QV", "IS", "FI", "VT", "RT", "BV", "BR", "AD", "AC", "RS", "CC", "CA", "SN"})
                tipi.push_back({"tele_da", k});
            aggiungi("tele_cg", "AB");
            tipi.push_back({"tele_cig", "AC"});
            tipi.push_back({"tele_cig", "AD"});
            break;
        case 2:
            aggiungi("tele_rv", "B");
            break;
        case 3:
            aggiungi("tele_rv", "C");
            break;
        case 4:
            // A public employee's pay records of the month and of earlier periods, each with the
            // further data its companion archives keep under the same key.
            for (const char* archivio : {"tele_r", "tele_r2", "tele_rpa"})
                for (const char* tipo : {"IC", "IP"})
                    tipi.push_back({archivio, tipo, std::string_view(archivio) != "tele_r"});
            tipi.push_back({"tele_f1", "F1"});
            break;
        case 5:
            tipi.push_back({"exenpdet", ""});
            break;
        case 6:
            tipi.push_back({"exdmag", ""});
            tipi.push_back({"tele_som", "AS"});
            tipi.push_back({"dmag_evf", ""});
            break;
        default:
            break;
    }
    for (const Tipo& t : tipi) {
        // A company that never kept a companion archive has nothing of it to delete.
        if (t.compagno) {
            isam::ArchivioAperto prova(percorsoArchivioLav(aziendaParametri(parametri), t.archivio),
                                       'r', 'm');
            if (!prova && prova.errore() == isam::ENOENT_ARCHIVIO) continue;
        }
        const char* tipo = t.tipo.empty() ? nullptr : t.tipo.c_str();
        if (fnCancellaRecordArchivioLavoratore(parametri, t.archivio, tipo, anno, mese,
                                               lavoratore) != 0)
            return 1;
    }
    return 0;
}

namespace {

constexpr const char* nomiMesi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                    "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                    "Settembre", "Ottobre",  "Novembre", "Dicembre"};

char letteraSezione(int sezione) {
    static constexpr char lettere[] = {'D', 'C', 'P', 'I', 'E', 'M'};
    return sezione >= 1 && sezione <= 6 ? lettere[sezione - 1] : '\0';
}

// True when the month of the mtele record was not written by the computation: its atele record
// exists without 'S' at 171 (any category of the position).
bool meseNonCalcolato(isam::ArchivioAperto& atele, std::vector<char>& bufferAtele, int azienda,
                      const char* recordMtele) {
    char* r = bufferAtele.data();
    std::fill(bufferAtele.begin(), bufferAtele.end(), '\0');
    pds::setTesto(r, at::AT_TIPO, "A");
    pds::setIntero(r, at::AT_ANNO, pds::intero(recordMtele, mt::MT_ANNO));
    pds::setIntero(r, at::AT_MESE, pds::intero(recordMtele, mt::MT_MESE));
    pds::setIntero(r, at::AT_DITTA, azienda);
    std::memcpy(pds::posto(r, at::AT_POSIZIONE), pds::posto(recordMtele, mt::MT_POSIZIONE),
                at::AT_POSIZIONE.lunghezza);
    pds::setTesto(r, at::AT_CATEGORIA, "");
    // The company-month records of the position: type, period, company and position alike.
    const std::vector<char> chiave(bufferAtele);
    const std::span<char> record(r, static_cast<std::size_t>(atele.lunghezzaRecord()));
    if (atele.leggiDaChiave(record) != 0) return false;
    for (const pds::Campo* campo :
         {&at::AT_TIPO, &at::AT_ANNO, &at::AT_MESE, &at::AT_DITTA, &at::AT_POSIZIONE})
        if (!uguali(pds::posto(r, *campo), pds::posto(chiave.data(), *campo), campo->lunghezza))
            return false;
    return !pds::inizia(r, at::AT_EMENS, "S");
}

}  // namespace

int fnAzzeraMesiSezione(const char* parametri, int sezione, uint32_t finestraProgresso) {
    const char lettera = letteraSezione(sezione);
    if (lettera == '\0') return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int ultimoMese = ultimoMeseParametri(parametri);
    // An archive that does not open stops the reset as a failure: the months stay as they were.
    isam::ArchivioAperto atele("/usr/lav/base/atele", 'r', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(),
                             "/usr/lav/base/atele");
        return 1;
    }
    const std::string percorsoMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorsoMtele, 'u', 'a');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), percorsoMtele);
        return 1;
    }
    std::vector<char> bufferAtele(static_cast<std::size_t>(atele.lunghezzaRecord()));
    std::vector<char> buffer;
    if (!preparaBufferArchivio("mtele", mtele.lunghezzaRecord(), buffer)) return 1;
    const std::vector<char> vuoto = buffer;
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(mtele.lunghezzaRecord()));
    const char* etichetta = sezione == 2   ? " |Coll. [%16.16s] [%30.30s]| |"
                            : sezione == 3 ? " |Perc. [%16.16s] [%30.30s]| |"
                                           : " |Dip.  [%16.16s] [%30.30s]| |";
    for (char seconda : {'C', 'P'}) {
        const char tipo[2] = {lettera, seconda};
        buffer = vuoto;
        r = buffer.data();
        std::memcpy(pds::posto(r, mt::MT_TIPO), tipo, mt::MT_TIPO.lunghezza);
        pds::setIntero(r, mt::MT_ANNO, anno);
        pds::setIntero(r, mt::MT_MESE, meseParametri(parametri));
        int rc = mtele.leggiDaChiave(record);
        while (rc == 0 && uguali(pds::posto(r, mt::MT_TIPO), tipo, mt::MT_TIPO.lunghezza) &&
               pds::intero(r, mt::MT_ANNO) == anno && pds::intero(r, mt::MT_MESE) <= ultimoMese) {
            if (meseNonCalcolato(atele, bufferAtele, azienda, r)) {
                rc = mtele.leggiSuccessivo(record);
                continue;
            }
            char nome[57];
            std::memcpy(nome, pds::posto(r, mt::MT_COGNOME), mt::MT_COGNOME.lunghezza);
            std::memcpy(nome + mt::MT_COGNOME.lunghezza, pds::posto(r, mt::MT_NOME),
                        mt::MT_NOME.lunghezza);
            nome[mt::MT_COGNOME.lunghezza + mt::MT_NOME.lunghezza] = '\0';
            char lavoratore[17];
            std::memcpy(lavoratore, pds::posto(r, mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
            lavoratore[mt::MT_LAVORATORE.lunghezza] = '\0';
            char testo[160];
            std::snprintf(testo, sizeof testo, etichetta, lavoratore, nome);
            sbMostraProgresso(finestraProgresso, testo);
            const int mese = static_cast<int>(pds::intero(r, mt::MT_MESE));
            std::snprintf(testo, sizeof testo, " | |Mese  [%04d] [%9.9s]|", mese,
                          mese >= 1 && mese <= 12 ? nomiMesi[mese - 1] : "");
            sbMostraProgresso(finestraProgresso, testo);
            if (sezione == 1 &&
                fnCancellaRiepiloghiRilSal(azienda, anno, mese, lavoratore, nullptr) < 0)
                return 1;
            if (fnCancellaRecordLavoratore(parametri, sezione, r) != 0) return 1;
            if (mtele.cancella(record) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", mtele.errore(),
                                     percorsoMtele);
                return 1;
            }
            rc = mtele.leggiDaChiave(record);
        }
        if (esitoFineLettura(mtele, rc, percorsoMtele) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::filing
