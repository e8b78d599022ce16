#pragma once
// The exception family thrown around file and archive work, in place of the class
// framework's file, archive, user and resource exceptions.

#include <stdexcept>
#include <string>

namespace td {

class FrameworkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileException : public FrameworkException {
public:
    enum Cause { Generic = 1, FileNotFound, BadPath, TooManyOpenFiles, AccessDenied,
                 InvalidFile, RemoveCurrentDir, DirectoryFull, BadSeek, HardIO,
                 SharingViolation, LockViolation, DiskFull, EndOfFile };

    FileException(Cause cause, std::string path, const std::string& what)
        : FrameworkException(what), m_cause(cause), m_path(std::move(path)) {}
    Cause GetCause() const { return m_cause; }
    const std::string& GetPath() const { return m_path; }

private:
    Cause m_cause;
    std::string m_path;
};

class ArchiveException : public FrameworkException {
public:
    enum Cause { Generic = 1, ReadOnly, EndOfFile, WriteOnly, BadIndex, BadClass, BadSchema };

    ArchiveException(Cause cause, const std::string& what)
        : FrameworkException(what), m_cause(cause) {}
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

// Thrown after the user has been told about a failure; callers end the operation quietly.
class UserException : public FrameworkException {
public:
    UserException() : FrameworkException("operation ended by the user") {}
};

class ResourceException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

} // namespace td
