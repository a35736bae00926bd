#include "tools/dati_esempio/riduzione_ivs_cessato.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/calctrace/record_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;

constexpr int VOCE_RIDUZIONE = 10465;
// The calculation-log section of item 10465.
constexpr int SEZIONE_LOG_RIDUZIONE = 373;
// The 2024 ceilings of the month's pay and their points.
const Dec SOGLIA_SETTE_PUNTI = Dec::daIntero(1923);
const Dec SOGLIA_SEI_PUNTI = Dec::daIntero(2692);
// The days of a whole month of a monthly clerk.
constexpr int GIORNI_MESE = 26;

// The month's pay of the payslip: the employee's pay (his share of it when part-time) for the
// days paid.
Dec pagaDelMese(const generatore::Dipendente& d) {
    Dec mensile = d.retribuzione;
    if (!d.percentualePartTime.zero())
        mensile = Dec::dividi(mensile * d.percentualePartTime, Dec::daIntero(100)).arrotondato(2);
    if (d.giorniRetribuiti == 0) return mensile;
    return Dec::dividi(mensile * Dec::daIntero(d.giorniRetribuiti), Dec::daIntero(GIORNI_MESE))
        .arrotondato(2);
}

// An amount as the calculation log writes it: "1.025,00".
std::string testoLog(Dec importo) {
    std::string t = importo.testo(2);
    const bool negativo = !t.empty() && t[0] == '-';
    if (negativo) t.erase(0, 1);
    std::string intera = t.substr(0, t.size() - 3);
    for (int i = static_cast<int>(intera.size()) - 3; i > 0; i -= 3)
        intera.insert(static_cast<std::size_t>(i), ".");
    return (negativo ? "-" : "") + intera + "," + t.substr(t.size() - 2);
}

// The payslip key head of a record of the payslip's companions.
void chiaveBusta(char* record, char lettera, int anno, int dipendente, int mese) {
    namespace k = pds::chiave_lavoro_busta;
    pds::setLettera(record, k::KLB_LETTERA, lettera);
    pds::setIntero(record, k::KLB_ANNO, anno);
    pds::setIntero(record, k::KLB_DIPENDENTE, dipendente);
    pds::setIntero(record, k::KLB_MESE, mese);
    pds::setLettera(record, k::KLB_GENERE, 'B');
    pds::setIntero(record, k::KLB_NUMERO, 0);
}

// The reduction item in the first free row of the payslip's pay items.
int scriviVoce(const std::string& cartella, int anno, int dipendente, int mese, Dec riduzione) {
    namespace cb = pds::cbuste;
    isam::ArchivioAperto cbuste(cartella + "cbuste", 'u', 'm');
    if (!cbuste) return 1;
    std::string r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
    chiaveBusta(r.data(), 'C', anno, dipendente, mese);
    if (cbuste.leggiEsatto(r) != 0) return 1;
    int riga = 0;
    while (riga < cb::CB_CODICE.ripetizioni && pds::intero(r.data(), cb::CB_CODICE, riga) != 0)
        ++riga;
    if (riga == cb::CB_CODICE.ripetizioni) return 1;
    pds::setIntero(r.data(), cb::CB_CODICE, VOCE_RIDUZIONE, riga);
    pds::setLettera(r.data(), cb::CB_SEGNO, 'C', riga);
    pds::setDec(r.data(), cb::CB_QUANTITA, Dec::daIntero(1), riga);
    pds::setDec(r.data(), cb::CB_TARIFFA, riduzione, riga);
    pds::setDec(r.data(), cb::CB_IMPORTO, riduzione, riga);
    return cbuste.riscrivi(r);
}

// The rate applied, in the payslip's S data.
int scriviAliquota(const std::string& cartella, int anno, int dipendente, int mese, Dec punti) {
    isam::ArchivioAperto sbuste(cartella + "sbuste", 'u', 'm');
    if (!sbuste) return 1;
    std::string r(static_cast<std::size_t>(sbuste.lunghezzaRecord()), '\0');
    chiaveBusta(r.data(), 'S', anno, dipendente, mese);
    if (sbuste.leggiEsatto(r) != 0) return 1;
    pds::setDec(r.data(), pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO, punti);
    return sbuste.riscrivi(r);
}

// The two lines the payroll writes for the item: the base times the rate, and its rounding.
int scriviLog(const std::string& cartella, int anno, int dipendente, int mese, Dec base, Dec punti,
              Dec riduzione) {
    namespace bl = pds::bustelog;
    const std::string nome = cartella + fmt::format("bustelog{:04d}", anno);
    // The year's log archive is made empty when no payslip of the year has written one yet (the
    // month's other payslips left to the engine).
    if (const int fd = calclog::apriArchivioLog(nome.c_str()); fd >= 0)
        isam::isamcl(fd);
    else
        return 1;
    isam::ArchivioAperto log(nome, 'u', 'm');
    if (!log) return 1;
    const std::string righe[] = {
        fmt::format("& imponibile INPS x % riduzione aliquota IVS = {}% di {} = {}",
                    testoLog(punti), testoLog(base), testoLog(riduzione)),
        fmt::format("@ arrotondamento di Riduzione aliquota IVS {} al centesimo = {}",
                    testoLog(riduzione), testoLog(riduzione)),
    };
    int riga = 0;
    for (const std::string& testo : righe) {
        pds::Record r(bl::tracciato);
        chiaveBusta(r.dati(), 'B', anno, dipendente, mese);
        r.setIntero(bl::BL_SEZIONE, SEZIONE_LOG_RIDUZIONE);
        r.setIntero(bl::BL_RIGA, ++riga);
        r.setTesto(bl::BL_TESTO, testo);
        if (log.aggiungi(r.immagine()) != 0) return 1;
    }
    return 0;
}

}  // namespace

int scriviRiduzioneIVSCessati(const generatore::Azienda& a) {
    const std::string cartella = fmt::format("/usr/pag/{:04d}/", a.codice);
    for (const generatore::Dipendente& d : a.dipendenti) {
        if (d.bustaDalMotore || d.cessazione == 0) continue;
        const Dec base = pagaDelMese(d);
        const Dec euro = base.arrotondato(0, core::ModoArrotondamento::Difetto);
        const Dec punti = euro <= SOGLIA_SETTE_PUNTI ? Dec::daIntero(7)
                          : euro <= SOGLIA_SEI_PUNTI ? Dec::daIntero(6)
                                                     : Dec{};
        if (punti.zero()) continue;
        const Dec riduzione = Dec::dividi(base * punti, Dec::daIntero(100)).arrotondato(2);
        const int n = d.persona.numero;
        if (scriviVoce(cartella, a.anno, n, d.meseBusta, riduzione) != 0 ||
            scriviAliquota(cartella, a.anno, n, d.meseBusta, punti) != 0 ||
            scriviLog(cartella, a.anno, n, d.meseBusta, base, punti, riduzione) != 0) {
            std::fprintf(stderr, "riduzione IVS della busta del dipendente %d non scritta\n", n);
            return 1;
        }
    }
    return 0;
}

}  // namespace kal::strumenti
