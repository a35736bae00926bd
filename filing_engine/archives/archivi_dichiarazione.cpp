#include "filing_engine/archives/archivi_dichiarazione.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_f1.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/descriptors/lav/tele_rpa.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/lav/tele_som.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/lav/unicigrv.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

// The key fields of a declaration archive: type, month, year, INPS position, worker and up to
// three integers; null where the archive has none.
struct Posizioni {
    std::string_view archivio;
    const pds::Campo *tipo, *mese, *anno, *posizione, *lavoratore, *intero1, *intero2, *intero3;
};

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tp2 = pds::tele_p2;
namespace tr = pds::tele_r;
namespace tr2 = pds::tele_r2;
namespace rpa = pds::tele_rpa;
namespace rmp = pds::tele_rmp;
namespace rv = pds::tele_rv;
namespace uv = pds::unicigrv;
namespace ur = pds::unicig_r;
namespace ts = pds::tele_s;
namespace cg = pds::tele_cg;
namespace da = pds::tele_da;
namespace cig = pds::tele_cig;
namespace som = pds::tele_som;
namespace f1 = pds::tele_f1;
namespace nd = pds::tele_nd;
namespace exe = pds::exenpdet;
namespace exd = pds::exdmag;
namespace evf = pds::dmag_evf;
namespace ccd = pds::cigcongd;
namespace ccq = pds::cigcongq;

constexpr Posizioni posizioniArchivi[] = {
    {"mtele", &mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE,
     &mt::MT_PROGRESSIVO, nullptr, nullptr},
    {"tele_p", &tp::TP_TIPO, &tp::TP_MESE, &tp::TP_ANNO, &tp::TP_POSIZIONE, &tp::TP_LAVORATORE,
     &tp::TP_PROGRESSIVO, &tp::TP_PROGRESSIVO_2, nullptr},
    {"tele_p2", &tp2::TPTR_PER, &tp2::TPMESE, &tp2::TPANNO, &tp2::TPMATRINPS, &tp2::TPCFDIP,
     &tp2::TPNUMELE, &tp2::TPDATRET, nullptr},
    {"tele_r", &tr::TR_TIPO, &tr::TR_MESE, &tr::TR_ANNO, &tr::TR_POSIZIONE, &tr::TR_LAVORATORE,
     &tr::TR_PROGRESSIVO, &tr::TR_PROGRESSIVO_2, &tr::TR_PROGRESSIVO_3},
    {"tele_r2", &tr2::TR2_TIPO, &tr2::TR2_MESE, &tr2::TR2_ANNO, &tr2::TR2_POSIZIONE,
     &tr2::TR2_LAVORATORE, &tr2::TR2_PROGRESSIVO, &tr2::TR2_PROGRESSIVO_2, &tr2::TR2_PROGRESSIVO_3},
    {"tele_rpa", &rpa::RPA_TIPO, &rpa::RPA_MESE, &rpa::RPA_ANNO, &rpa::RPA_POSIZIONE,
     &rpa::RPA_LAVORATORE, &rpa::RPA_PROGRESSIVO, &rpa::RPA_PROGRESSIVO_2, &rpa::RPA_PROGRESSIVO_3},
    {"tele_rmp", &rmp::RMP_TIPO, &rmp::RMP_MESE, &rmp::RMP_ANNO, &rmp::RMP_POSIZIONE,
     &rmp::RMP_LAVORATORE, &rmp::RMP_PROGRESSIVO, &rmp::RMP_PROGRESSIVO_2, &rmp::RMP_PROGRESSIVO_3},
    {"tele_rv", &rv::RV_TIPO, &rv::RV_MESE, &rv::RV_ANNO, &rv::RV_POSIZIONE, &rv::RV_LAVORATORE,
     &rv::RV_PROGRESSIVO, &rv::RV_PROGRESSIVO_2, &rv::RV_PROGRESSIVO_3},
    {"unicigrv", &uv::UV_TIPO, &uv::UV_MESE, &uv::UV_ANNO, &uv::UV_POSIZIONE, &uv::UV_LAVORATORE,
     &uv::UV_PROGRESSIVO, &uv::UV_PROGRESSIVO_2, &uv::UV_PROGRESSIVO_3},
    {"unicig_r", &ur::UR_TIPO, &ur::UR_MESE, &ur::UR_ANNO, &ur::UR_POSIZIONE, &ur::UR_LAVORATORE,
     &ur::UR_PROGRESSIVO, &ur::UR_PROGRESSIVO_2, &ur::UR_PROGRESSIVO_3},
    {"tele_s", &ts::TS_TIPO, &ts::TS_MESE, &ts::TS_ANNO, &ts::TS_POSIZIONE, &ts::TS_LAVORATORE,
     &ts::TS_PROGRESSIVO, &ts::TS_PROGRESSIVO_2, &ts::TS_PROGRESSIVO_3},
    {"tele_cg", &cg::TCGTR_PER, &cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS, &cg::TCGCFDIP,
     &cg::TCGNUMELE, &cg::TCGDATRET, &cg::TCGGIORNO},
    {"tele_da", &da::DA_TIPO, &da::DA_MESE, &da::DA_ANNO, &da::DA_POSIZIONE, nullptr,
     &da::DA_PROGRESSIVO, nullptr, nullptr},
    {"tele_cig", &cig::CIG_TIPO, &cig::CIG_MESE, &cig::CIG_ANNO, &cig::CIG_POSIZIONE, nullptr,
     &cig::CIG_PROGRESSIVO, &cig::CIG_SEQUENZA, nullptr},
    {"tele_som", &som::SOM_TIPO, &som::SOM_MESE, &som::SOM_ANNO, &som::SOM_POSIZIONE, nullptr,
     &som::SOM_PROGRESSIVO, nullptr, nullptr},
    {"tele_nd", &nd::ND_TIPO, &nd::ND_MESE, &nd::ND_ANNO, &nd::ND_POSIZIONE, &nd::ND_LAVORATORE,
     nullptr, nullptr, nullptr},
    // The year comes before the month here.
    {"tele_f1", &f1::F1_TIPO, &f1::F1_MESE, &f1::F1_ANNO, nullptr, &f1::F1_LAVORATORE,
     &f1::F1_PROGRESSIVO, &f1::F1_PROGRESSIVO_2, &f1::F1_PROGRESSIVO_3},
    {"exenpdet", nullptr, &exe::EXE_MESE, &exe::EXE_ANNO, &exe::EXE_POSIZIONE, &exe::EXE_LAVORATORE,
     &exe::EXE_PROGRESSIVO, &exe::EXE_PROGRESSIVO_2, nullptr},
    {"exdmag", nullptr, &exd::EXD_MESE, &exd::EXD_ANNO, &exd::EXD_POSIZIONE, &exd::EXD_LAVORATORE,
     &exd::EXD_PROGRESSIVO, &exd::EXD_PROGRESSIVO_2, nullptr},
    {"dmag_evf", nullptr, &evf::EVF_MESE, &evf::EVF_ANNO, &evf::EVF_POSIZIONE, &evf::EVF_LAVORATORE,
     &evf::EVF_PROGRESSIVO, &evf::EVF_PROGRESSIVO_2, &evf::EVF_PROGRESSIVO_3},
    {"cigcongd", nullptr, &ccd::CCD_MESE, &ccd::CCD_ANNO, &ccd::CCD_POSIZIONE, &ccd::CCD_LAVORATORE,
     nullptr, nullptr, nullptr},
    {"cigcongq", nullptr, &ccq::CCQ_MESE, &ccq::CCQ_ANNO, &ccq::CCQ_POSIZIONE, nullptr,
     &ccq::CCQ_PROGRESSIVO, nullptr, nullptr},
};

int offsetDi(const pds::Campo* campo) {
    return campo != nullptr ? campo->offset : -1;
}

bool ugualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void sbPosizioniCampiArchivio(std::string_view archivio, int* tipo, int* mese, int* anno,
                              int* posizione, int* lavoratore, int* intero1, int* intero2,
                              int* intero3) {
    for (const Posizioni& p : posizioniArchivi) {
        if (!ugualeSenzaMaiuscole(p.archivio, archivio)) continue;
        *tipo = offsetDi(p.tipo);
        *mese = offsetDi(p.mese);
        *anno = offsetDi(p.anno);
        *posizione = offsetDi(p.posizione);
        *lavoratore = offsetDi(p.lavoratore);
        *intero1 = offsetDi(p.intero1);
        *intero2 = offsetDi(p.intero2);
        *intero3 = offsetDi(p.intero3);
        return;
    }
}

CampiArchivio campiArchivio(std::string_view archivio) {
    CampiArchivio c;
    sbPosizioniCampiArchivio(archivio, &c.tipo, &c.mese, &c.anno, &c.posizione, &c.lavoratore,
                             &c.interi[0], &c.interi[1], &c.interi[2]);
    return c;
}

bool preparaBufferArchivio(std::string_view archivio, int lunghezzaRecord,
                           std::vector<char>& buffer) {
    const pds::Tracciato* t = pds::trovaTracciato(archivio);
    if (t == nullptr) return false;
    buffer.assign(static_cast<std::size_t>(std::max(t->lunghezza, lunghezzaRecord)), 0);
    return pds::recordVuoto(*t, buffer.data(), static_cast<int>(buffer.size())) == 0;
}

int fnDimensioneRecordArchivio(std::string_view archivio) {
    if (ugualeSenzaMaiuscole(archivio, "tele_p2")) return pds::tele_p2::tracciato.lunghezza;
    return ugualeSenzaMaiuscole(archivio, "tele_r2") ? 4096 : 2048;
}

std::string percorsoArchivioLav(int azienda, std::string_view archivio) {
    // Built for every record an engine reads or writes: the company's four digits are written
    // straight into the path, and any other number as printf prints it.
    constexpr std::string_view CARTELLA = "/usr/lav/";
    std::string percorso;
    if (azienda >= 0 && azienda <= 9999) {
        percorso.reserve(CARTELLA.size() + 5 + archivio.size());
        percorso.append(CARTELLA);
        const char cifre[5] = {
            static_cast<char>('0' + azienda / 1000), static_cast<char>('0' + azienda / 100 % 10),
            static_cast<char>('0' + azienda / 10 % 10), static_cast<char>('0' + azienda % 10), '/'};
        percorso.append(cifre, sizeof cifre);
    } else {
        char testo[64];
        std::snprintf(testo, sizeof testo, "/usr/lav/%04d/", azienda);
        percorso.reserve(std::strlen(testo) + archivio.size());
        percorso.append(testo);
    }
    percorso.append(archivio);
    return percorso;
}

void mostraErroreArchivio(const char* formato, int errore, std::string_view archivio) {
    const std::string nome(archivio);
    char testo[512];
    std::snprintf(testo, sizeof testo, formato, errore, nome.c_str());
    base::errdisp(99, testo);
}

int fnCambiaCartellaAzienda(int azienda, const char* area) {
    char logica[64];
    std::snprintf(logica, sizeof logica, "\\usr\\%s\\%04d", area, azienda);
    const std::string reale = env::percorsoReale(logica);
    std::error_code ec;
    if (reale.empty() || !std::filesystem::is_directory(reale, ec)) return 1;
    env::impostaCartellaCorrente(reale);
    return 0;
}

int fnApriArchivioLavAzienda(int azienda, const char* archivio, int accesso, int blocco) {
    const std::string percorso = percorsoArchivioLav(azienda, archivio);
    const int fd = isam::isamoo(percorso.c_str(), accesso, blocco);
    if (fd < 0)
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
    return fd;
}

int fnScriviRecord(int fd, const char* record, const char* nome, bool cercaChiave) {
    const int noto = isam::riscriviSeRegistrato(fd, record, cercaChiave);
    if (noto == 0) return 0;
    if (noto > 0 && (isam::isamwa(fd, record) == 0 || isam::isamrw(fd, record) == 0)) return 0;
    mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", isam::get_iserrno(),
                         nome != nullptr ? nome : "");
    return 1;
}

int fnScriviRigaArchivioLavoro(const char* archivio, const char* record, int lunghezza) {
    if (archivio == nullptr || record == nullptr) return 0;
    isam::ArchivioAperto a(archivio, 'u', 'a');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), lunghezza)), '\0');
    std::memcpy(r.data(), record, static_cast<std::size_t>(lunghezza));
    return fnScriviRecord(a.handle(), r.data(), archivio);
}

}  // namespace kal::filing
