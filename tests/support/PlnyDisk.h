// Faults of the file system made to order for a test, without root or a special device.
#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, no file this process writes grows past `bajtu` bytes: a write beyond
// fails as it does on a full disk, at the moment the data reaches the file, which for a
// small buffered file is its final flush.
class PlnyDisk {
public:
    explicit PlnyDisk(rlim_t bajtu = 0) {
        getrlimit(RLIMIT_FSIZE, &puvodni_);
        // The signal would end the process; the write is to fail as ENOSPC does.
        puvodniSignal_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit mez{bajtu, puvodni_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &mez);
    }
    ~PlnyDisk() {
        setrlimit(RLIMIT_FSIZE, &puvodni_);
        signal(SIGXFSZ, puvodniSignal_);
    }
    PlnyDisk(const PlnyDisk&) = delete;
    PlnyDisk& operator=(const PlnyDisk&) = delete;

private:
    rlimit puvodni_{};
    sighandler_t puvodniSignal_ = SIG_DFL;
};

// A folder this process may not write to, as an installed program's folder is. Root
// writes anywhere, so a test run as root also gives up, for a while, its right to
// pass over permissions.
class BezZapisu {
public:
    explicit BezZapisu(QString slozka) : slozka_(std::move(slozka)), prava_(QFile::permissions(slozka_)) {
        QFile::setPermissions(slozka_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0) {
            syscall(SYS_capget, &hlavicka_, schopnosti_);
            puvodni_ = schopnosti_[0].effective;
            schopnosti_[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            syscall(SYS_capset, &hlavicka_, schopnosti_);
        }
    }
    ~BezZapisu() {
        if (geteuid() == 0) {
            schopnosti_[0].effective = puvodni_;
            syscall(SYS_capset, &hlavicka_, schopnosti_);
        }
        QFile::setPermissions(slozka_, prava_);
    }
    BezZapisu(const BezZapisu&) = delete;
    BezZapisu& operator=(const BezZapisu&) = delete;

private:
    QString slozka_;
    QFile::Permissions prava_;
    __user_cap_header_struct hlavicka_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct schopnosti_[2]{};
    unsigned puvodni_ = 0;
};
