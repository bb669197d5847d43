// File copies for the Windows build of the tests. The standard library of the MinGW
// compiler (libstdc++ 12) tells two files apart by device and inode number, which
// Windows does not have: every two files on one drive count as the same file, so a
// copy over an existing file, or into an existing folder, fails with "File exists".
// The tests copy installations that way, so the test programs get these definitions of
// std::filesystem::copy and copy_file in place of the library's: the same rules, with
// the Windows file calls doing the work and the real file identity deciding sameness.
#ifdef _WIN32
#include <filesystem>
#include <system_error>
#include <windows.h>

namespace std::filesystem {

namespace {

bool Fail(error_code& ec, errc reason) {
    ec = make_error_code(reason);
    return false;
}

bool Has(copy_options options, copy_options flag) {
    return (options & flag) != copy_options::none;
}

// The copy of one folder level below a non-recursive copy copies no folders. The
// options are 16 bits wide; this bit is one that no option uses.
constexpr copy_options kInsideFolderCopy = static_cast<copy_options>(0x8000);

} // namespace

bool copy_file(const path& from, const path& to, copy_options options, error_code& ec) {
    ec.clear();
    const file_status source = status(from, ec);
    if (ec) return false;
    if (!is_regular_file(source)) return Fail(ec, errc::not_supported);
    error_code targetError;
    const file_status target = status(to, targetError);
    if (exists(target)) {
        if (!is_regular_file(target)) return Fail(ec, errc::not_supported);
        const bool same = equivalent(from, to, ec);
        if (ec) return false;
        if (same) return Fail(ec, errc::file_exists);
        if (Has(options, copy_options::skip_existing)) return false;
        if (Has(options, copy_options::update_existing)) {
            const file_time_type sourceTime = last_write_time(from, ec);
            if (ec) return false;
            const file_time_type targetTime = last_write_time(to, ec);
            if (ec || sourceTime <= targetTime) return false;
        } else if (!Has(options, copy_options::overwrite_existing)) {
            return Fail(ec, errc::file_exists);
        }
    }
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
        ec = error_code(static_cast<int>(GetLastError()), system_category());
        return false;
    }
    return true;
}

bool copy_file(const path& from, const path& to, copy_options options) {
    error_code ec;
    const bool copied = copy_file(from, to, options, ec);
    if (ec) throw filesystem_error("cannot copy file", from, to, ec);
    return copied;
}

void copy(const path& from, const path& to, copy_options options, error_code& ec) {
    ec.clear();
    const file_status source = status(from, ec);
    if (ec) return;
    error_code targetError;
    const file_status target = status(to, targetError);
    if (exists(target)) {
        const bool same = equivalent(from, to, ec);
        if (ec) return;
        if (same) {
            Fail(ec, errc::file_exists);
            return;
        }
    }
    if (is_regular_file(source)) {
        if (Has(options, copy_options::directories_only)) return;
        if (Has(options, copy_options::create_symlinks)) return create_symlink(from, to, ec);
        if (Has(options, copy_options::create_hard_links)) return create_hard_link(from, to, ec);
        copy_file(from, is_directory(target) ? to / from.filename() : to,
                  options & ~kInsideFolderCopy, ec);
        return;
    }
    if (!is_directory(source)) {
        Fail(ec, errc::not_supported);
        return;
    }
    if (exists(target) && !is_directory(target)) {
        Fail(ec, errc::is_a_directory);
        return;
    }
    const bool recursive = Has(options, copy_options::recursive);
    if (!recursive && options != copy_options::none) return;
    if (!exists(target) && !create_directory(to, from, ec)) return;
    for (const directory_entry& entry : directory_iterator(from, ec)) {
        copy(entry.path(), to / entry.path().filename(), recursive ? options : kInsideFolderCopy,
             ec);
        if (ec) return;
    }
}

void copy(const path& from, const path& to, copy_options options) {
    error_code ec;
    copy(from, to, options, ec);
    if (ec) throw filesystem_error("cannot copy", from, to, ec);
}

} // namespace std::filesystem
#endif
