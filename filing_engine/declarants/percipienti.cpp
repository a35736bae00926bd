/*
 * Turns the payments made to payees in a month into "PC" records of the company's mtele archive,
 * and keeps the matching company record in atele. The payments go through a temporary archive: it
 * is created, filled with the qualifying payments, then read back in key order so that those of
 * one group are adjacent and can be summed into one record. The temporary archive must therefore
 * be filled before the build starts. Two sets of source archives, cin and red7, share the same
 * field layouts, and `insieme` selects the paths and the few rules that differ.
 */
#include "filing_engine/declarants/percipienti.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/codici_atele.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/anacin.hpp"
#include "platform/descriptors/base/qcom.hpp"
#include "platform/descriptors/base/qterzi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/percipiente_tmp.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr const char* NOME_TERZI = "terzi";
namespace at = pds::atele;
namespace mt = pds::mtele;
namespace qt = pds::qterzi;
namespace qc = pds::qcom;
namespace pb = pds::percipiente_tmp;

// The section flags of the "PC" record that only the payees fill: the first four of each copy.
constexpr int INDICATORI_PERCIPIENTE = 4;

// Blanks and zero bytes both count as empty, because buffers here start zeroed while text fields
// may be filled with spaces. The digit '0' is content.
bool vuoto(const char* record, const pds::Campo& campo) {
    const char* p = pds::posto(record, campo);
    return std::all_of(p, p + campo.lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// The source's length decides how many bytes are copied, so the destination field must be at least
// that long; a longer destination keeps its remaining bytes.
void copiaCampo(char* verso, const pds::Campo& campoVerso, const char* da,
                const pds::Campo& campoDa) {
    std::memcpy(pds::posto(verso, campoVerso), pds::posto(da, campoDa), campoDa.lunghezza);
}

// The name is fixed within HOME, so creating the archive first removes the one a previous run may
// have left there.
std::string percorsoTerzi() {
    return env::KalGetEnv32("HOME") + "/" + NOME_TERZI;
}

// The key of the temporary archive: payee, month, code at 276 and the relation (the type at 568
// in cin, the code at 280 in red7). Duplicates keep the payments of a group apart.
isam::DescrizioneChiave chiaveTerzi(int insieme) {
    isam::DescrizioneChiave d{};
    d.flag = isam::CHIAVE_DUPLICATI;
    d.numeroParti = 4;
    d.parti[0] = pds::parteChiave(qt::QT_PERCIPIENTE);
    d.parti[1] = pds::parteChiave(qt::QT_MESE);
    d.parti[2] = pds::parteChiave(qt::QT_ALIQUOTA_DENUNCIA);
    // In red7 the relation type is derived only when the record is written, so it cannot order the
    // payments and the numeric code takes its place. The build must compare the same field, or it
    // would split or merge groups wrongly.
    d.parti[3] = insieme == ARCHIVI_CIN ? pds::parteChiave(qt::QT_TIPO_RAPPORTO)
                                        : pds::parteChiave(qt::QT_CODICE_RAPPORTO);
    return d;
}

// These are the codes that fnCodiceTipoRapportoPercipiente translates. The two lists must change
// together: a code added only here would be accepted and then give a blank relation type.
bool codiceRapportoAmmesso(int codice) {
    switch (codice) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 27:
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

// Whether a payment of the scan belongs to the declaration of the month; in cin a blank relation
// type is derived and stored into the payment.
bool pagamentoQualificato(int insieme, char* p, const char* dichiarante, int mese) {
    const bool cin = insieme == ARCHIVI_CIN;
    // The declarant is compared byte by byte over the full field, so a different filler counts as
    // a different declarant.
    if (std::memcmp(pds::posto(p, qt::QT_DICHIARANTE), dichiarante, qt::QT_DICHIARANTE.lunghezza) !=
            0 ||
        !pds::inizia(p, qt::QT_STATO, "0"))
        return false;
    if (pds::intero(p, qt::QT_MESE) != mese) return false;
    if (pds::dec(p, qt::QT_IMPORTO).zero()) return false;
    if (cin && pds::intero(p, qt::QT_ALIQUOTA_DENUNCIA) == 0) return false;
    if (pds::data(p, qt::QT_DATA_REGISTRAZIONE) == 0) return false;
    const char a = *pds::posto(p, qt::QT_LETTERA_TIPO_A), b = *pds::posto(p, qt::QT_LETTERA_TIPO_B),
               cifra = *pds::posto(p, qt::QT_CIFRA_TIPO);
    // A payment needs 'P' in the second letter, or 'M' or 'C' in the first. The digit is then
    // checked by the second letter: 'P' takes 1, 2 or 4, and in cin also 5, while 'L' takes only
    // 3. For example 'M', 'L', 3 passes, and 'M', 'L', 1 does not.
    if (b != 'P' && a != 'M' && a != 'C') return false;
    if (b == 'P' && !(cifra == '1' || cifra == '2' || cifra == '4' || (cin && cifra == '5')))
        return false;
    if (b == 'L' && cifra != '3') return false;
    // The letter 'C' is enough by itself, as its relation type is fixed whatever the code.
    const bool perRapporto =
        a == 'C' || codiceRapportoAmmesso(pds::intero(p, qt::QT_CODICE_RAPPORTO));
    if (!cin) return perRapporto;
    // In cin a type already present is accepted as it stands, even with a code outside the list.
    if (!vuoto(p, qt::QT_TIPO_RAPPORTO)) return true;
    if (!perRapporto) return false;
    // The payment is changed in the caller's buffer before it is copied, so the temporary archive
    // is ordered by the derived type and the build finds it filled.
    fnCodiceTipoRapportoPercipiente(pds::intero(p, qt::QT_CODICE_RAPPORTO),
                                    pds::posto(p, qt::QT_TIPO_RAPPORTO), a);
    return true;
}

// Deletes the company's payee records of the month that `scelto` accepts.
template <typename Scelta>
int cancellaPercipientiMese(const char* parametri, Scelta scelto) {
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    // The buffer takes the longer of the archive's record and the described layout, so neither a
    // read nor an access to a described field runs past its end. The span given to the archive
    // keeps the archive's own length.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), at::tracciato.lunghezza)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    pds::setTesto(r, at::AT_TIPO, "A");
    pds::setIntero(r, at::AT_ANNO, anno);
    pds::setIntero(r, at::AT_MESE, mese);
    pds::setIntero(r, at::AT_DITTA, azienda);
    // With the position blank and the rest still zero, the read starts from the beginning of the
    // company's month.
    pds::setTesto(r, at::AT_POSIZIONE, "");
    for (int rc = a.leggiDaChiave(record); rc == 0;) {
        if (!pds::inizia(r, at::AT_TIPO, "A") || pds::intero(r, at::AT_ANNO) != anno ||
            pds::intero(r, at::AT_MESE) != mese || pds::intero(r, at::AT_DITTA) != azienda)
            break;
        if (!scelto(r)) {
            rc = a.leggiSuccessivo(record);
            continue;
        }
        // A failed deletion stops the work with 1, and the records deleted before it stay deleted.
        if (a.cancella(record) != 0) {
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                 PERCORSO_ATELE);
            return 1;
        }
        // The buffer still holds the deleted record's key, so reading from it again moves on to
        // the record that followed, without relying on a current position that no longer exists.
        rc = a.leggiDaChiave(record);
    }
    return 0;
}

// The group under construction: the exact sum of its amounts, so that the whole-euro figure of
// the record is the rounding of the true total and not of rounded partial sums.
struct Gruppo {
    // For example, 100.40 and 100.40 add up to 200.80 and round to 201, where rounding each part
    // first would give 200.
    core::Dec somma;
};

// The payee's names from the name archive (blank when it is missing or lacks the payee) into the
// payee buffer.
void leggiNominativo(int fdNominativi, const char* p, char* bufferPercipiente) {
    // Both names are blanked first, so each early return below leaves blanks and not the names of
    // the previous payee.
    pds::setTesto(bufferPercipiente, pb::PB_COGNOME, "");
    pds::setTesto(bufferPercipiente, pb::PB_NOME, "");
    if (fdNominativi < 0) return;
    std::vector<char> n(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fdNominativi), qc::tracciato.lunghezza)),
        '\0');
    pds::setTesto(n.data(), qc::QC_TIPO, "0");
    // `p` is the start of the same payee buffer that receives the names. The payment's fields can
    // be read from it directly because the payment lies at its beginning.
    copiaCampo(n.data(), qc::QC_PERCIPIENTE, p, qt::QT_PERCIPIENTE);
    copiaCampo(n.data(), qc::QC_AZIENDA, p, qt::QT_AZIENDA);
    copiaCampo(n.data(), qc::QC_ANNO, p, qt::QT_ANNO);
    copiaCampo(n.data(), qc::QC_CHIAVE_PAGAMENTO, p, qt::QT_CHIAVE_NOMINATIVO);
    // The lookup goes through key 1 and not the main key, so the fields set above must be the ones
    // that key needs.
    if (isam::isamkey(fdNominativi, 1) < 0 || isam::isamrk(fdNominativi, n.data(), 0) != 0) return;
    copiaCampo(bufferPercipiente, pb::PB_COGNOME, n.data(), qc::QC_COGNOME);
    copiaCampo(bufferPercipiente, pb::PB_NOME, n.data(), qc::QC_NOME);
}

// Completes the "PC" record from the last payment of its group and writes it; false when the
// write fails (shown).
bool scriviRecordPercipiente(int insieme, int fdMtele, int fdNominativi, char* r,
                             char* bufferPercipiente, int progressivo, const Gruppo& gruppo) {
    const char* p = bufferPercipiente;
    const bool cin = insieme == ARCHIVI_CIN;
    pds::setTesto(r, mt::MT_TIPO, "PC");
    copiaCampo(r, mt::MT_MESE, p, qt::QT_MESE);
    copiaCampo(r, mt::MT_ANNO, p, qt::QT_ANNO);
    pds::setTesto(r, mt::MT_POSIZIONE, "");
    copiaCampo(r, mt::MT_LAVORATORE, p, qt::QT_PERCIPIENTE);
    pds::setIntero(r, mt::MT_PROGRESSIVO, progressivo);
    leggiNominativo(fdNominativi, p, bufferPercipiente);
    // The surname is copied with the destination's length, not with the source's as copiaCampo
    // would do, so it cannot run into the field that follows.
    std::memcpy(pds::posto(r, mt::MT_COGNOME), pds::posto(bufferPercipiente, pb::PB_COGNOME),
                mt::MT_COGNOME.lunghezza);
    copiaCampo(r, mt::MT_NOME, bufferPercipiente, pb::PB_NOME);

    // The number is formatted here first because the record's fields have no room for a
    // terminator. Eight characters must be enough for both widths used below.
    char testo[8];
    base::cfload(testo, p, qt::QT_ALIQUOTA_DENUNCIA.offset, qt::QT_ALIQUOTA_DENUNCIA.lunghezza,
                 base::TIPO_INTERO, mt::MT_ALIQUOTA_COLLABORATORE.lunghezza, 0);
    std::memcpy(pds::posto(r, mt::MT_ALIQUOTA_COLLABORATORE), testo,
                mt::MT_ALIQUOTA_COLLABORATORE.lunghezza);
    pds::setTesto(r, mt::MT_CONTRATTO_COLLABORATORE, "");
    if (pds::intero(p, qt::QT_CODICE_TRE_CIFRE) != 0) {
        // A three-digit code: a shorter number is written with leading zeros.
        base::cfload(testo, p, qt::QT_CODICE_TRE_CIFRE.offset, qt::QT_CODICE_TRE_CIFRE.lunghezza,
                     base::TIPO_INTERO, mt::MT_CONTRATTO_COLLABORATORE.lunghezza, 0);
        // For example, 7 is laid out as two spaces and a 7, and becomes "007".
        std::replace(testo, testo + mt::MT_CONTRATTO_COLLABORATORE.lunghezza, ' ', '0');
        std::memcpy(pds::posto(r, mt::MT_CONTRATTO_COLLABORATORE), testo,
                    mt::MT_CONTRATTO_COLLABORATORE.lunghezza);
    }
    if (cin) {
        copiaCampo(r, mt::MT_TIPO_RAPPORTO, p, qt::QT_TIPO_RAPPORTO);
        copiaCampo(r, mt::MT_ATTIVITA, p, qt::QT_SECONDO_CODICE);
    } else {
        // In red7 this is the first time the type is derived, from the code and letter of the
        // group's last payment.
        fnCodiceTipoRapportoPercipiente(pds::intero(p, qt::QT_CODICE_RAPPORTO),
                                        pds::posto(r, mt::MT_TIPO_RAPPORTO),
                                        *pds::posto(p, qt::QT_LETTERA_TIPO_A));
        pds::setTesto(r, mt::MT_ATTIVITA, "");
    }
    pds::setDec(r, mt::MT_IMPONIBILE_COLLABORATORE, gruppo.somma);
    // Rounding is applied once, in the record itself, after the exact total has been stored.
    base::KalArrot(pds::posto(r, mt::MT_IMPONIBILE_COLLABORATORE), 1, 0,
                   mt::MT_IMPONIBILE_COLLABORATORE.lunghezza, 2, base::ARROTONDA_VICINO);
    for (int i = 0; i < INDICATORI_PERCIPIENTE; ++i) {
        pds::setTesto(r, mt::MT_INDICATORI_SEZIONE, "S", i);
        pds::setTesto(r, mt::MT_INDICATORI_SEZIONE_2, "S", i);
    }
    return fnScriviRecord(fdMtele, r, "mtele") == 0;
}

}  // namespace

// Callers get the registry, the payments and the names, in this order, for the chosen set.
PercorsiPercipienti percorsiPercipienti(int insieme) {
    if (insieme == ARCHIVI_CIN) return {"/usr/cin/anacin", "/usr/cin/qterzi", "/usr/cin/qcom"};
    return {"/usr/red7/anag7", "/usr/red7/terzi", "/usr/red7/qd"};
}

int fnEsisteArchivioPercipientiCin() {
    const std::string percorso = env::KalGetEnv32("PathARC") + "/cin/anacin.dat";
    return base::Exists(percorso.c_str()) > 0 ? 1 : 0;
}

// fnCercaCodicePrecedenteAtele walks this index and gives up without it, so it must have been
// added before that search can find anything. An archive that cannot be opened here is left as it
// is, with no message.
void sbAggiungiChiaveAtele() {
    const int fd = isam::isamoo(PERCORSO_ATELE, 'u', 'x');
    if (fd < 0) return;
    int16_t numero = 0;
    // With two or more indexes the archive is not touched, so repeated calls add the key once.
    if (isam::ais_indexinfo(fd, &numero, 0) == 0 && numero < 2) {
        isam::DescrizioneChiave d{};
        d.flag = isam::CHIAVE_DUPLICATI;
        d.numeroParti = 4;
        // "A", year, company, month: the company's records of the year in month order.
        d.parti[0] = pds::parteChiave(at::AT_TIPO);
        d.parti[1] = pds::parteChiave(at::AT_ANNO);
        d.parti[2] = pds::parteChiave(at::AT_DITTA);
        d.parti[3] = pds::parteChiave(at::AT_MESE);
        if (isam::ais_addindex(fd, &d) != 0) base::errdisp(2, "aggiunta chiave FILE ATELE");
    }
    isam::isamcl(fd);
}

// Returns an open descriptor that the caller then owns, or a negative value after showing the
// error. The key depends on the set, so the same `insieme` must be passed to the copy and to the
// build.
int fnCreaArchivioTerzi(int insieme) {
    sbCancellaArchivioTerzi();
    const std::string percorso = percorsoTerzi();
    const isam::DescrizioneChiave chiave = chiaveTerzi(insieme);
    if (isam::ais_build(percorso.c_str(), LUNGHEZZA_PAGAMENTO, 0, &chiave, 1, 3) < 0) {
        base::errdisp(2, "Creazione File Temporaneo terzitmp");
        return -1;
    }
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) base::errdisp(2, "Creazione File Temporaneo terzitmp");
    return fd;
}

void sbCancellaArchivioTerzi() {
    // The archive is released before its files are removed, so that the deletion does not meet one
    // still held open.
    isam::rilasciaArchivio(percorsoTerzi().c_str());
    sbCancellaArchivioTemp(NOME_TERZI);
}

// Category "C" with the "S" mark is what fnScriviAtelePercipienti stores, so its records are the
// ones matched; the company's other records of the month remain.
int fnCancellaRecordAteleRed7(const char* parametri) {
    return cancellaPercipientiMese(parametri, [](const char* r) {
        return pds::inizia(r, at::AT_CATEGORIA, "C") && pds::inizia(r, at::AT_EMENS, "S");
    });
}

// Writes exactly two characters with no terminator, so `campo` may be a field inside a record. The
// letter 'C' wins over the code, and an unlisted code gives two blanks. The results do not follow
// the codes' order: 27 gives "04" while 5 gives "05".
void fnCodiceTipoRapportoPercipiente(int codiceRapporto, char* campo, char letteraTipoA) {
    const char* codice = "  ";
    if (letteraTipoA == 'C') {
        codice = "13";
    } else {
        switch (codiceRapporto) {
            case 1:
                codice = "01";
                break;
            case 3:
                codice = "02";
                break;
            case 4:
                codice = "03";
                break;
            case 27:
                codice = "04";
                break;
            case 5:
                codice = "05";
                break;
            case 28:
                codice = "07";
                break;
            case 29:
                codice = "09";
                break;
            default:
                break;
        }
    }
    std::memcpy(campo, codice, 2);
}

// Returns how many payments were copied. The 0 of a company without a registry record looks the
// same as the 0 of one without qualifying payments.
int fnCopiaPagamentiPercipienti(int insieme, int fdTerzi, int fdAnagrafica, int fdPagamenti,
                                int azienda, const char* parametri) {
    namespace ac = pds::anacin;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    std::vector<char> anagrafica(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fdAnagrafica), ac::tracciato.lunghezza)),
        '\0');
    pds::setTesto(anagrafica.data(), ac::AC_TIPO, "A");
    pds::setIntero(anagrafica.data(), ac::AC_AZIENDA, azienda);
    if (isam::isamrk(fdAnagrafica, anagrafica.data(), 0) != 0) return 0;
    // This points into the registry buffer, which must stay unchanged for the whole scan.
    const char* dichiarante = pds::posto(anagrafica.data(), ac::AC_DICHIARANTE);

    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fdPagamenti), qt::tracciato.lunghezza)),
        '\0');
    char* p = buffer.data();
    pds::setIntero(p, qt::QT_AZIENDA, azienda);
    pds::setIntero(p, qt::QT_ANNO, anno);
    copiaCampo(p, qt::QT_DICHIARANTE, anagrafica.data(), ac::AC_DICHIARANTE);
    // The blank payee and zero progressive place the start ahead of the declarant's first payment.
    pds::setTesto(p, qt::QT_PERCIPIENTE, "");
    pds::setTesto(p, qt::QT_STATO, "0");
    pds::setIntero(p, qt::QT_PROGRESSIVO, 0);
    int copiati = 0;
    for (int rc = isam::isamrg(fdPagamenti, p, 0); rc == 0; rc = isam::isamrn(fdPagamenti, p, 0)) {
        // The scan ends when the company or year changes. A payment that fails the other tests is
        // skipped, because a later one may still qualify.
        if (pds::intero(p, qt::QT_AZIENDA) != azienda || pds::intero(p, qt::QT_ANNO) != anno) break;
        if (!pagamentoQualificato(insieme, p, dichiarante, mese)) continue;
        // A failed write is shown and not counted, and the scan goes on with the next payment.
        if (isam::isamwa(fdTerzi, p) != 0) {
            base::errdisp(99, "Errore nella registrazione sul file temporaneo");
            continue;
        }
        ++copiati;
    }
    return copiati;
}

// `larghezza` is the number of characters that must hold something for a code to count, and also
// the number copied. The record given is left unchanged when nothing is found.
void fnCercaCodicePrecedenteAtele(const char* parametri, char* recordAtele, int larghezza) {
    isam::ArchivioAperto a(PERCORSO_ATELE, 'r', 'm');
    if (!a || a.selezionaChiave(1) != 0) return;
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), at::tracciato.lunghezza)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), azienda = aziendaParametri(parametri);
    pds::setTesto(r, at::AT_TIPO, "A");
    pds::setIntero(r, at::AT_ANNO, anno);
    pds::setIntero(r, at::AT_DITTA, azienda);
    // Month 13 lies just past December, so the read lands after the company's last record of the
    // year and stepping back reaches the latest month first.
    pds::setIntero(r, at::AT_MESE, 13);
    int rc = a.leggiDaChiave(record);
    // When nothing lies beyond the key, the company's records may be the last in the archive, so
    // the walk starts from its end.
    rc = rc == 0 ? a.leggiPrecedente(record) : a.leggiUltimo(record);
    for (; rc == 0; rc = a.leggiPrecedente(record)) {
        // Leaving the company or the year ends the search, so a code is not taken from either side
        // of it.
        if (!pds::inizia(r, at::AT_TIPO, "A") || pds::intero(r, at::AT_ANNO) != anno ||
            pds::intero(r, at::AT_DITTA) != azienda)
            return;
        const char* codice = pds::posto(r, at::AT_CODICE_ANAGRAFICO_2);
        if (!std::all_of(codice, codice + larghezza,
                         [](char c) { return c == ' ' || c == '\0'; })) {
            std::memcpy(pds::posto(recordAtele, at::AT_CODICE_ANAGRAFICO_2), codice,
                        static_cast<std::size_t>(larghezza));
            return;
        }
    }
}

// Returns 0 when the record is written and 1 on a failure. A stored record is updated in place of
// being rebuilt, so fields not set below keep their values.
int fnScriviAtelePercipienti(int insieme, const char* parametri) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    std::vector<char> ditta(pds::MAX_LUNGHEZZA_RECORD, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    const std::size_t lunghezza =
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), at::tracciato.lunghezza));
    std::vector<char> buffer(lunghezza, '\0');
    char* r = buffer.data();
    // The fields are initialised by their layout, so numeric ones start as valid zeros, before the
    // key is set: the other order would wipe the key.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, at::tracciato.lunghezza,
                                                   at::tracciato.numeroLayout) != 0)
        return 1;
    pds::setTesto(r, at::AT_TIPO, "A");
    pds::setIntero(r, at::AT_ANNO, annoParametri(parametri));
    pds::setIntero(r, at::AT_MESE, meseParametri(parametri));
    pds::setIntero(r, at::AT_DITTA, azienda);
    // The main key ends with the record kind: the stored payee record is found only with it.
    pds::setTesto(r, at::AT_CATEGORIA, "C");
    // The read works on a copy, so when it finds nothing the prepared buffer is still intact for a
    // new record.
    std::vector<char> esistente(buffer);
    if (a.leggiEsatto(
            std::span<char>(esistente.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) == 0)
        buffer = esistente;
    r = buffer.data();
    pds::setTesto(r, at::AT_CATEGORIA, "C");
    pds::setTesto(r, at::AT_EMENS, "S");

    const bool cin = insieme == ARCHIVI_CIN;
    // The code fills six characters in cin and five in red7; the blank test and the search below
    // both use this width.
    const int larghezza = cin ? 6 : 5;
    if (cin) {
        fnCodiciAnagraficaUnica(parametri, r);
    } else {
        // Only the registry code at 105 comes from the unified master data in red7.
        const std::string conservato(pds::testo(r, at::AT_CODICE_ANAGRAFICO_2));
        fnCodiciAnagraficaUnica(parametri, r);
        pds::setTesto(r, at::AT_CODICE_ANAGRAFICO_2, conservato);
    }
    const char* codice = pds::posto(r, at::AT_CODICE_ANAGRAFICO_2);
    // A code still blank after the master data is taken from another of the company's records of
    // the year, if one has it.
    if (std::all_of(codice, codice + larghezza, [](char c) { return c == ' ' || c == '\0'; }))
        fnCercaCodicePrecedenteAtele(parametri, r, larghezza);
    copiaCampo(r, at::AT_CODICE_MITTENTE, ditta.data(), pds::lavditte::LD_CODICE_MITTENTE);
    return fnScriviRecord(a.handle(), r, PERCORSO_ATELE) == 0 ? 0 : 1;
}

void sbCostruisciMtelePercipienti(int insieme, int fdTerzi, const char* parametri) {
    const bool cin = insieme == ARCHIVI_CIN;
    isam::ArchivioAperto mtele(percorsoArchivioLav(aziendaParametri(parametri), "mtele"), 'u', 'm');
    if (!mtele) return;
    // The payee buffer: its first 1,024 bytes hold the previous payment, that is the last one of
    // the group when the group's record is written.
    std::vector<char> percipiente(static_cast<std::size_t>(pb::tracciato.lunghezza), '\0');
    char* precedente = percipiente.data();
    std::vector<char> lettura(static_cast<std::size_t>(qt::tracciato.lunghezza), '\0');
    char* p = lettura.data();
    // Blank values with a zero month and code start the read at the first payment. An empty
    // temporary archive ends the build here, with no record written.
    pds::setTesto(p, qt::QT_PERCIPIENTE, "");
    pds::setTesto(p, qt::QT_TIPO_RAPPORTO, "");
    if (isam::isamrg(fdTerzi, p, 0) != 0) return;

    std::vector<char> record(
        static_cast<std::size_t>(std::max(mtele.lunghezzaRecord(), mt::tracciato.lunghezza)), '\0');
    char* r = record.data();
    const auto azzera = [&] {
        return labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, mt::tracciato.lunghezza,
                                                          mt::tracciato.numeroLayout) == 0;
    };
    if (!azzera()) return;

    // The payee names are looked up once per record; the archive stays open for the build.
    const int fdNominativi = isam::isamoo(percorsiPercipienti(insieme).nominativi, 'r', 'm');
    // Closes the names archive on each way out, including the early returns inside the loop, and
    // does nothing if it was not opened.
    struct ChiudiNominativi {
        int fd;
        ~ChiudiNominativi() {
            if (fd >= 0) isam::isamcl(fd);
        }
    } chiudi{fdNominativi};

    // The first payment is also set as the previous one, so the first turn sees no change and does
    // not write an empty group.
    std::memcpy(pds::posto(precedente, pb::PB_PAGAMENTO), p, pb::PB_PAGAMENTO.lunghezza);
    int progressivo = 0;
    Gruppo gruppo;
    bool inizioGruppo = true;
    // The first payment is already in `p`, so the loop begins with rc at 0 and reads the next one
    // only at the end of a turn.
    for (int rc = 0; rc == 0; rc = isam::isamrn(fdTerzi, p, 0)) {
        const auto diverso = [&](const pds::Campo& campo) {
            return pds::testo(p, campo) != pds::testo(precedente, campo);
        };
        const bool nuovoPercipiente = diverso(qt::QT_PERCIPIENTE);
        // These are the fields of the temporary archive's key after the payee. Since the payments
        // arrive in that order, a change in one of them means the group is complete.
        const bool nuovoGruppo =
            !nuovoPercipiente && (diverso(qt::QT_MESE) || diverso(qt::QT_ALIQUOTA_DENUNCIA) ||
                                  diverso(cin ? qt::QT_TIPO_RAPPORTO : qt::QT_CODICE_RAPPORTO));
        if (nuovoPercipiente || nuovoGruppo) {
            // The closed group is written before the current payment is added, while `precedente`
            // still holds its last payment. A failed write ends the build, and the groups after it
            // are not written.
            if (!scriviRecordPercipiente(insieme, mtele.handle(), fdNominativi, r, precedente,
                                         ++progressivo, gruppo))
                return;
            if (!azzera()) return;
            // The progressive restarts for each payee: one with two groups gets 1 and 2, and the
            // next payee starts again from 1.
            if (nuovoPercipiente) progressivo = 0;
            gruppo = Gruppo{};
            inizioGruppo = true;
        }
        // At the start of a group `precedente` belongs to another group, or is this same payment
        // on the first turn, so its date is not a fair comparison and the first payment is
        // accepted without one.
        if (cin && pds::intero(p, qt::QT_ANNO) >= 2007 && !vuoto(p, qt::QT_CODICE_QUATTRO) &&
            (inizioGruppo || pds::data(p, qt::QT_DATA_REGISTRAZIONE) >=
                                 pds::data(precedente, qt::QT_DATA_REGISTRAZIONE)))
            copiaCampo(r, mt::MT_CODICE_COMUNE, p, qt::QT_CODICE_QUATTRO);
        const long inizio = pds::data(p, qt::QT_INIZIO_PERIODO);
        const long fine = pds::data(p, qt::QT_FINE_PERIODO);
        const long inizioRegistrato = pds::data(r, mt::MT_DATA_INIZIO_COLLABORAZIONE);
        const long fineRegistrata = pds::data(r, mt::MT_DATA_FINE_COLLABORAZIONE);
        // A zero date in the record means not yet set, and a zero date in the payment cannot
        // replace one already there. The record ends with the earliest start and the latest end: 1
        // to 31 January and 15 January to 28 February give 1 January to 28 February.
        if (inizioRegistrato == 0 || (inizio != 0 && inizio < inizioRegistrato))
            copiaCampo(r, mt::MT_DATA_INIZIO_COLLABORAZIONE, p, qt::QT_INIZIO_PERIODO);
        if (fineRegistrata == 0 || (fine != 0 && fine > fineRegistrata))
            copiaCampo(r, mt::MT_DATA_FINE_COLLABORAZIONE, p, qt::QT_FINE_PERIODO);
        gruppo.somma = gruppo.somma + pds::dec(p, qt::QT_IMPORTO);
        // Copied at the end of the turn, since the comparisons above need the payment before this
        // one.
        std::memcpy(pds::posto(precedente, pb::PB_PAGAMENTO), p, pb::PB_PAGAMENTO.lunghezza);
        inizioGruppo = false;
    }
    // No later payment reveals the end of the last group, so it is written here.
    scriviRecordPercipiente(insieme, mtele.handle(), fdNominativi, r, precedente, ++progressivo,
                            gruppo);
}

}  // namespace kal::filing
